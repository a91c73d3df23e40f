// The launch texts of the key record are in the system's ANSI code page (the key service starts the
// program with the ANSI shell call); the windows show and take them as UTF-16.
#pragma once

#include <cstddef>
#include <string>

namespace pzui {

// `text` in the ANSI code page, cut to at most maxBytes bytes without splitting a double-byte character.
std::string RecordText(const std::wstring& text, size_t maxBytes);
std::wstring WideFromRecordText(const std::string& text);

}  // namespace pzui
