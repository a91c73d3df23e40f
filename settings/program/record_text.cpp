#include "record_text.h"

#include <windows.h>

#include "double_byte_cut.h"

namespace pzui {
namespace {

bool IsAnsiLeadByte(uint8_t byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

std::string Narrow(const std::wstring& text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, narrow.data(), needed, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::string RecordText(const std::wstring& text, size_t maxBytes) {
    return CutToWholeCharacters(Narrow(text, CP_ACP), maxBytes, IsAnsiLeadByte);
}

std::wstring WideFromRecordText(const std::string& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string Utf8(const std::wstring& text) {
    return Narrow(text, CP_UTF8);
}

}  // namespace pzui
