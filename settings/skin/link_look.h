// How a link control looks and where it sits: its text colour, whether its text is underlined, and its
// box fitted to its text; and what a failed start of the fallback program reports.
#pragma once

#include <cstdint>

#include "skin_geometry.h"

namespace pzui {

// COLORREF values (0x00BBGGRR): blue, purple and red.
constexpr uint32_t kLinkColour = 0xEE0000;
constexpr uint32_t kVisitedLinkColour = 0x8B1A55;
constexpr uint32_t kHoverLinkColour = 0x0000FF;

// The pointer over the link wins over visited, visited over the plain link colour.
uint32_t LinkTextColour(bool pointerOver, bool visited);

// Underline modes: only while the pointer is over the link, always; any other value means never.
constexpr int kUnderlineWhileOver = -1;
constexpr int kUnderlineAlways = 1;
bool LinkUnderlined(int underlineMode, bool pointerOver);

enum class TextAnchor { kLeft, kCentre, kRight };

// The control's box resized to its text: the left edge kept, or the horizontal centre, or the right
// edge; the top kept, or the vertical centre when `centreVertically`.
Box FitLinkToText(const Box& control, int textWidth, int textHeight, TextAnchor horizontal, bool centreVertically);

// A program start reported in the way of WinExec: above 31 when it started; otherwise the system error
// when it is below 32 (2 file not found, 3 path not found ...), and 11 (an invalid program) for the rest.
int ProgramStartResult(bool started, unsigned long lastError);

}  // namespace pzui
