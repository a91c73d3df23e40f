// Cutting a text of the system's ANSI code page to a field of the key record. In a double-byte code page
// (Chinese GBK, Big5) a lead byte and the byte after it are one character: a cut between them would leave
// a lone lead byte that swallows the field's terminating zero when the text is read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace pzui {

using LeadByteTest = bool (*)(uint8_t byte);

// The longest start of `text` of at most `maxBytes` bytes that ends on a whole character; isLeadByte
// tells the code page's lead bytes (for a single-byte code page, none).
std::string CutToWholeCharacters(const std::string& text, size_t maxBytes, LeadByteTest isLeadByte);

}  // namespace pzui
