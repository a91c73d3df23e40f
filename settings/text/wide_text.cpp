#include "wide_text.h"

#include <cstring>

namespace pzui {

std::wstring Wide(const char* utf8) {
    if (utf8 == nullptr || *utf8 == '\0') return {};
    const int length = static_cast<int>(std::strlen(utf8));
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8, length, nullptr, 0);
    std::wstring text(static_cast<size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, length, text.data(), needed);
    return text;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), needed, nullptr, nullptr);
    return text;
}

void SetWindowTextUtf8(HWND window, const char* utf8) {
    SetWindowTextW(window, Wide(utf8).c_str());
}

void SetDlgItemTextUtf8(HWND dialog, int id, const char* utf8) {
    SetDlgItemTextW(dialog, id, Wide(utf8).c_str());
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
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
