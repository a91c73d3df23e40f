/*
 * Converts between stored values and slider positions: the pressure level is clamped, and the
 * double-click time is reversed so that shorter times sit further right.
 */
#include "slider_values.h"

#include <algorithm>

namespace pzui {

int PressureSliderPosition(int level) {
    return std::clamp(level, 0, kPressureSliderMax);
}

int ClickSliderPosition(unsigned doubleClickMs) {
    // 900 ms or more sits at 0; 400 ms gives position 500.
    if (doubleClickMs >= static_cast<unsigned>(kClickSliderMax)) return 0;
    return kClickSliderMax - static_cast<int>(doubleClickMs);
}

unsigned DoubleClickTimeAt(int position) {
    const int time = kClickSliderMax - std::clamp(position, 0, kClickSliderMax);
    // Position 400 gives 500 ms; position 800 gives 100 ms, which is raised to 200.
    return std::max(static_cast<unsigned>(time), kFastestDoubleClickMs);
}

}  // namespace pzui
