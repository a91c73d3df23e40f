/*
 * Turns a pen packet into a mark in the pressure test area: pressure sets the width and the cursor
 * number picks the pen end.
 */
#include "pen_stroke.h"

#include <algorithm>

namespace pzui {

int StrokeWidth(uint32_t pressure) {
    if (pressure == 0) return 0;
    // Pressure 1..39 gives 1 pixel; 1023 or more gives 26, which is kWidestStroke.
    return static_cast<int>(std::min(pressure, kPressureAxisTop) / 40 + 1);
}

PenEnd PenEndOfCursor(uint32_t cursor) {
    switch (cursor) {
        case 1:
            return PenEnd::kTip;
        case 2:
            return PenEnd::kEraser;
        default:
            // Every other cursor number, 0 included, marks nothing.
            return PenEnd::kNone;
    }
}

}  // namespace pzui
