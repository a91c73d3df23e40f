/*
 * Converts between UTF-16 and UTF-8 or another code page with the system's two-pass calls: the
 * first gets the size and the second fills the buffer. It sets and reads window text through the
 * wide API on top of those conversions. The system-language helpers pass GetSystemDefaultLangID to
 * the rules in ui_language.
 */
#include "wide_text.h"

namespace pzui {

std::wstring WideFrom(const std::string& text, UINT codePage) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // The length is passed explicitly, so no terminator is counted; a failed conversion reports 0
    // and the result stays empty.
    const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed);
    return wide;
}

std::string NarrowTo(const std::wstring& wide, UINT codePage) {
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), length, text.data(), needed, nullptr, nullptr);
    return text;
}

std::wstring Wide(const char* utf8) {
    // A null pointer gives an empty string and never reaches the conversion.
    return utf8 == nullptr ? std::wstring() : WideFrom(utf8, CP_UTF8);
}

std::string Utf8(const std::wstring& wide) {
    return NarrowTo(wide, CP_UTF8);
}

void SetWindowTextUtf8(HWND window, const char* utf8) {
    SetWindowTextW(window, Wide(utf8).c_str());
}

void SetDlgItemTextUtf8(HWND dialog, int id, const char* utf8) {
    SetDlgItemTextW(dialog, id, Wide(utf8).c_str());
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra unit for the terminator GetWindowTextW writes; resizing to its returned count
    // drops it, and drops any shortfall if the text shrank in between.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

UiLanguage SystemInterfaceLanguage() {
    return InterfaceLanguage(GetSystemDefaultLangID());
}

UiLanguage SystemKeyPageLanguage() {
    return KeyPageLanguage(GetSystemDefaultLangID());
}

}  // namespace pzui
