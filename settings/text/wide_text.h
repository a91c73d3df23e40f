// Texts kept in UTF-8 in the source, set through the wide-character API so that Chinese shows
// correctly whatever the system's ANSI code page is.
#pragma once

#include <windows.h>

#include <string>

#include "ui_language.h"

namespace pzui {

std::wstring Wide(const char* utf8);
std::string Utf8(const std::wstring& wide);
// The same in another code page (CP_ACP for the texts the records keep in the system's ANSI form).
std::wstring WideFrom(const std::string& text, UINT codePage);
std::string NarrowTo(const std::wstring& wide, UINT codePage);

void SetWindowTextUtf8(HWND window, const char* utf8);
void SetDlgItemTextUtf8(HWND dialog, int id, const char* utf8);

// A window's text as UTF-16.
std::wstring WindowText(HWND window);

// The language rules applied to GetSystemDefaultLangID.
UiLanguage SystemInterfaceLanguage();
UiLanguage SystemKeyPageLanguage();

}  // namespace pzui
