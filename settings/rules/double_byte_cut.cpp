#include "double_byte_cut.h"

namespace pzui {

std::string CutToWholeCharacters(const std::string& text, size_t maxBytes, LeadByteTest isLeadByte) {
    // Walk character by character from the start: a trail byte can take any value, even a lead byte's,
    // so only the walk from the start tells the pairs apart.
    size_t end = 0;
    while (end < text.size()) {
        const size_t width = isLeadByte(static_cast<uint8_t>(text[end])) && end + 1 < text.size() ? 2 : 1;
        if (end + width > maxBytes) break;
        end += width;
    }
    return text.substr(0, end);
}

}  // namespace pzui
