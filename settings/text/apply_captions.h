// Sets a page's captions from its table in the chosen language.
#pragma once

#include <windows.h>

#include "page_captions.h"

namespace pzui {

// Sets the text of each control of `dialog` in the table, and repaints the dialog's background under it:
// the texts are drawn transparently over the picture, so an old text would otherwise stay visible.
void ApplyCaptions(HWND dialog, const PageCaption* table, size_t count, UiLanguage language);

// One control's text, with the same repaint.
void SetCaption(HWND dialog, int controlId, const char* utf8);

}  // namespace pzui
