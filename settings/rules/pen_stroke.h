// How a pen packet marks the pressure test area: the tip draws a line and the eraser clears a square,
// both as wide as the pressure says.
#pragma once

#include <cstdint>

namespace pzui {

// The top of the Wintab pressure axis, reached by a firm press.
constexpr uint32_t kPressureAxisTop = 1023;
// The widest line, drawn at the top of the axis.
constexpr int kWidestStroke = static_cast<int>(kPressureAxisTop / 40 + 1);

// Width in pixels of the line (tip) or the side of the cleared square (eraser) for a packet's normal
// pressure; 0 when the packet marks nothing (the pen is not pressed). A firm press at the top of the
// axis draws the widest line; values beyond the axis count as its top.
int StrokeWidth(uint32_t pressure);

enum class PenEnd { kNone, kTip, kEraser };

// The pen end of a Wintab cursor number: 1 the tip, 2 the eraser.
PenEnd PenEndOfCursor(uint32_t cursor);

}  // namespace pzui
