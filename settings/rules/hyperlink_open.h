// What a link control does when the shell cannot open its target, and what it tells the user when that
// fails too.
#pragma once

#include <string>

namespace pzui {

// The command run instead of the shell's open: the ".htm" handler's command (the default value of its
// "shell\open\command" key) up to its first "%1" (a quoted "%1" dropped with its quotes, a command
// without one taken whole), a blank and the target, in quotes when it holds a blank.
std::string FallbackCommand(const std::string& htmCommand, const std::string& target);

// The error box's text for a value of ShellExecute or WinExec of 32 or below.
std::string HyperlinkErrorText(int error);

}  // namespace pzui
