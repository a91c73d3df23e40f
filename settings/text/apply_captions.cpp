/*
 * Sets control texts from UTF-8 strings and invalidates, with erase, the part of the dialog each
 * control covers.
 */
#include "apply_captions.h"

#include "wide_text.h"

namespace pzui {

void SetCaption(HWND dialog, int controlId, const char* utf8) {
    HWND control = GetDlgItem(dialog, controlId);
    if (control == nullptr) return;
    SetWindowTextUtf8(control, utf8);
    RECT place;
    GetWindowRect(control, &place);
    // Converts the control's screen rectangle to dialog client coordinates; a missing control was
    // already skipped above.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    InvalidateRect(dialog, &place, TRUE);
}

void ApplyCaptions(HWND dialog, const PageCaption* table, size_t count, UiLanguage language) {
    for (size_t i = 0; i < count; ++i) SetCaption(dialog, table[i].controlId, CaptionText(table[i], language));
}

}  // namespace pzui
