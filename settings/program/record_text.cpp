#include "record_text.h"

#include <windows.h>

#include "double_byte_cut.h"

namespace pzui {
namespace {

bool IsAnsiLeadByte(uint8_t byte) {
    return IsDBCSLeadByte(byte) != FALSE;
}

std::string Ansi(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, narrow.data(), needed, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::string RecordText(const std::wstring& text, size_t maxBytes) {
    return CutToWholeCharacters(Ansi(text), maxBytes, IsAnsiLeadByte);
}

std::wstring WideFromRecordText(const std::string& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), needed);
    return wide;
}

}  // namespace pzui
