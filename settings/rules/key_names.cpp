/*
 * Holds the two key tables and looks keys up in them by a linear scan, where the first matching
 * row wins. KeyName names a virtual-key code for display and capture. FindScanCodeKey gives the
 * code to store for a key recognised by its scan code.
 */
#include "key_names.h"

namespace pzui {

// Each name is at most seven characters, so the NUL padding always ends it when a row's name is
// turned into a std::string.
const NamedKey NamedKeyTable[31] = {
    {0x20, "Space"},  {0x10, "Shift"},  {0x11, "Control"}, {0x12, "Alt"},   {0x09, "Tab"},   {0x08, "Back"},
    {0x21, "PageUp"}, {0x22, "PageDn"}, {0x25, "Left"},    {0x26, "Up"},    {0x27, "Right"}, {0x28, "Down"},
    {0x2D, "Insert"}, {0x2E, "Delete"}, {0x5B, "L_Win"},   {0x5C, "R_Win"}, {0x24, "Home"},  {0x23, "End"},
    {0x1B, "Esc"},    {0x70, "F1"},     {0x71, "F2"},      {0x72, "F3"},    {0x73, "F4"},    {0x74, "F5"},
    {0x75, "F6"},     {0x76, "F7"},     {0x77, "F8"},      {0x78, "F9"},    {0x79, "F10"},   {0x7A, "F11"},
    {0x7B, "F12"},
};

// Each row maps a scan code to the virtual-key code stored for it; for example, scan 0x11 maps to
// 'W'. The last row maps the space bar's scan code to 0x20, the code NamedKeyTable names Space.
const ScanCodeKey ScanCodeKeyTable[37] = {
    {0x02, '1', "1"},      {0x03, '2', "2"}, {0x04, '3', "3"}, {0x05, '4', "4"}, {0x06, '5', "5"}, {0x07, '6', "6"},
    {0x08, '7', "7"},      {0x09, '8', "8"}, {0x0A, '9', "9"}, {0x0B, '0', "0"}, {0x10, 'Q', "Q"}, {0x11, 'W', "W"},
    {0x12, 'E', "E"},      {0x13, 'R', "R"}, {0x14, 'T', "T"}, {0x15, 'Y', "Y"}, {0x16, 'U', "U"}, {0x17, 'I', "I"},
    {0x18, 'O', "O"},      {0x19, 'P', "P"}, {0x1E, 'A', "A"}, {0x1F, 'S', "S"}, {0x20, 'D', "D"}, {0x21, 'F', "F"},
    {0x22, 'G', "G"},      {0x23, 'H', "H"}, {0x24, 'J', "J"}, {0x25, 'K', "K"}, {0x26, 'L', "L"}, {0x2C, 'Z', "Z"},
    {0x2D, 'X', "X"},      {0x2E, 'C', "C"}, {0x2F, 'V', "V"}, {0x30, 'B', "B"}, {0x31, 'N', "N"}, {0x32, 'M', "M"},
    {0x39, 0x20, "Space"},
};

std::string KeyName(uint8_t code) {
    for (const NamedKey& row : NamedKeyTable)
        if (row.code == code) return row.name;
    // Virtual-key codes of upper-case letters and digits equal their ASCII characters, so code 'Q'
    // is named "Q". Other codes, 'a'..'z' included, get no name.
    const bool letter = code >= 'A' && code <= 'Z';
    const bool digit = code >= '0' && code <= '9';
    if (letter || digit) return std::string(1, static_cast<char>(code));
    return {};
}

const ScanCodeKey* FindScanCodeKey(uint8_t scan) {
    for (const ScanCodeKey& row : ScanCodeKeyTable)
        if (row.scan == scan) return &row;
    return nullptr;
}

}  // namespace pzui
