/*
 * Rules for a link's colour, its underline and its box fitted to the text, and for turning a
 * program start into a WinExec-style result.
 */
#include "link_look.h"

namespace pzui {

uint32_t LinkTextColour(bool pointerOver, bool visited) {
    if (pointerOver) return kHoverLinkColour;
    return visited ? kVisitedLinkColour : kLinkColour;
}

bool LinkUnderlined(int underlineMode, bool pointerOver) {
    return underlineMode == kUnderlineAlways || (underlineMode == kUnderlineWhileOver && pointerOver);
}

Box FitLinkToText(const Box& control, int textWidth, int textHeight, TextAnchor horizontal, bool centreVertically) {
    Box fitted;
    switch (horizontal) {
        case TextAnchor::kCentre:
            // Example: a control from 10 to 110 and text 60 wide give left = 10 + (100 - 60) / 2 =
            // 30 and right 90.
            fitted.left = control.left + (control.Width() - textWidth) / 2;
            break;
        case TextAnchor::kRight:
            fitted.left = control.right - textWidth;
            break;
        case TextAnchor::kLeft:
        default:
            fitted.left = control.left;
            break;
    }
    fitted.top = centreVertically ? control.top + (control.Height() - textHeight) / 2 : control.top;
    fitted.right = fitted.left + textWidth;
    fitted.bottom = fitted.top + textHeight;
    return fitted;
}

int ProgramStartResult(bool started, unsigned long lastError) {
    constexpr int kStarted = 33;
    constexpr int kInvalidProgram = 11;
    if (started) return kStarted;
    // Errors of 32 and above would read as success, so they become 11.
    return lastError < 32 ? static_cast<int>(lastError) : kInvalidProgram;
}

}  // namespace pzui
