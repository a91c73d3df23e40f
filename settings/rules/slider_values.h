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
// The fastest double-click time the program sets: the fastest the system's own mouse settings offer.
// Faster times defeat anyone's double click, and 0 is read by the system as its 500 ms default.
constexpr unsigned kFastestDoubleClickMs = 200;

// The double-click time a slider position sets: 900 - position, never below kFastestDoubleClickMs.
unsigned DoubleClickTimeAt(int position);

}  // namespace pzui
