/*
 * Converts launch texts between UTF-16 and the system ANSI code page. On the way in, each text is
 * cut to a record field's byte limit without splitting a double-byte character.
 */
#include "record_text.h"

#include <windows.h>

#include "double_byte_cut.h"
#include "wide_text.h"

namespace pzui {
namespace {

// IsDBCSLeadByte tests against the same system ANSI code page that NarrowTo writes, so the cut and
// the conversion agree on which bytes pair up.
bool IsAnsiLeadByte(uint8_t byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

}  // namespace

std::string RecordText(const std::wstring& text, size_t maxBytes) {
    return CutToWholeCharacters(NarrowTo(text, CP_ACP), maxBytes, IsAnsiLeadByte);
}

std::wstring WideFromRecordText(const std::string& text) {
    return WideFrom(text, CP_ACP);
}

}  // namespace pzui
