// The names the key pages show for keys, and the keys a key page can capture. A key is stored by its
// virtual-key code; a letter or digit that reaches the page under an input method with another code is
// recognised by its scan code instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pzui {

// One row: the code byte followed by an 8-byte NUL-padded name.
struct NamedKey {
    uint8_t code;
    char name[8];
};

// One row: scan byte, the virtual-key code that is stored, the 8-byte name.
struct ScanCodeKey {
    uint8_t scan;
    uint8_t code;
    char name[8];
};

extern const NamedKey NamedKeyTable[31];
extern const ScanCodeKey ScanCodeKeyTable[37];

// The name shown for a virtual-key code: its NamedKeyTable name, else the character of an upper-case
// letter or a digit, else empty (the key has no name and is never captured).
std::string KeyName(uint8_t code);

// The ScanCodeKeyTable row of a scan code, or null.
const ScanCodeKey* FindScanCodeKey(uint8_t scan);

}  // namespace pzui
