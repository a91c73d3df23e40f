// Opening a link's target: the shell's "open", and when that fails the program that opens web pages.
#pragma once

#include <windows.h>

#include <string>

namespace pzui {

// Above 32 on success; otherwise the shell's error value, or the fallback's when the fallback ran.
int OpenHyperlink(const std::wstring& target, int showCommand);

}  // namespace pzui
