/*
 * Builds the command that is run when the shell cannot open a link, and the error text shown when
 * opening fails, looked up by error value.
 */
#include "hyperlink_open.h"

namespace pzui {
namespace {

struct ErrorText {
    int error;
    const char* text;
};

constexpr ErrorText kErrorTexts[] = {
    {0, "The operating system is out\nof memory or resources."},
    {2, "The specified file was not found."},
    {3, "The specified path was not found."},
    {5, "The operating system denied\naccess to the specified file."},
    {8, "There was not enough memory to complete the operation."},
    {11, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {26, "A sharing violation occurred. "},
    {27, "The filename association is\nincomplete or invalid."},
    {28, "The DDE transaction could not\nbe completed because the request timed out."},
    {29, "The DDE transaction failed."},
    {30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {31, "There is no application associated\nwith the given filename extension."},
    {32, "The specified dynamic-link library was not found."},
};

}  // namespace

std::string FallbackCommand(const std::string& htmCommand, const std::string& target) {
    size_t cut = htmCommand.find("\"%1\"");
    if (cut == std::string::npos) cut = htmCommand.find("%1");
    // Example: a handler command "C:\App\viewer.exe" -new "%1" is cut before the quoted %1,
    // leaving "C:\App\viewer.exe" -new plus its trailing blank. A target C:\My Help\a.htm then
    // follows one more blank, in quotes. Without any %1, cut is npos and substr keeps the whole
    // command.
    std::string command = htmCommand.substr(0, cut);
    // Unquoted, a path with a blank would reach the handler as two arguments.
    const bool quote = target.find_first_of(" \t") != std::string::npos;
    return command + " " + (quote ? "\"" + target + "\"" : target);
}

std::string HyperlinkErrorText(int error) {
    std::string text = "Unable to open hyperlink:\n\n";
    // A value missing from the table gets a line with its number instead; for example, 99 gives
    // "Unknown Error (99) occurred."
    for (const ErrorText& row : kErrorTexts)
        if (row.error == error) return text + row.text;
    return text + "Unknown Error (" + std::to_string(error) + ") occurred.";
}

}  // namespace pzui
