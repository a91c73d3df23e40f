// What the pen page's two sliders stand for: the pressure sensitivity level and the system double-click
// time, the fast end on the right.
#pragma once

#include <cstdint>

namespace pzui {

constexpr int kPressureSliderMax = 200;
constexpr int kPressureLevelDefault = 48;
constexpr int kClickSliderMax = 900;

// A stored level brought into the slider's range.
int PressureSliderPosition(int level);

// The double-click slider's position for a double-click time in milliseconds: times above 900 ms sit at 0.
int ClickSliderPosition(unsigned doubleClickMs);
// The double-click time a slider position sets.
unsigned DoubleClickTimeAt(int position);

}  // namespace pzui
