// The tablet's geometry and its mapping onto the desktop: tablet units inside the user's active area
// onto absolute pointer coordinates (0..65535 across the virtual desktop), and those onto the screen area
// the mapping page chose. The pen pipeline, the pointer library and the mapping page share it.
#pragma once

#include <cstdint>

#include "records.h"

namespace pz {

// The tablet's full area in tablet units: X 0..10206, Y 0..7422, Y growing downwards.
constexpr uint16_t kTabletMaxX = 10206;
constexpr uint16_t kTabletMaxY = 7422;

// Absolute pointer coordinates run from 0 to this across the virtual desktop.
constexpr int32_t kDesktopMax = 65535;

struct ActiveArea {
    uint16_t left, top, right, bottom;
};

struct DesktopPoint {
    int32_t dx, dy;
};

// With an area: false for a position outside it, and for an area without width or height (nothing can
// be mapped from it). Without an area (nullptr) the whole tablet maps and positions beyond it clamp.
bool MapToDesktop(const ActiveArea* area, uint16_t x, uint16_t y, DesktopPoint& point);

// The point of the area's edge nearest to a position outside it, mapped; for releasing a button there.
DesktopPoint MapNearestInside(const ActiveArea& area, uint16_t x, uint16_t y);

// Whether a screen area {left, top, right, bottom} in pointer coordinates can take the pointer: inside
// 0..65535 with width and height. Anything else (unset, inverted, off the desktop) is to be ignored, so
// that the pen never loses the screen over a bad record.
bool UsableScreenArea(const int32_t area[4]);

// A desktop point (coordinates clamped to 0..65535) moved into a usable screen area, so that the whole
// active area lands on it.
DesktopPoint MapIntoScreenArea(const int32_t area[4], DesktopPoint point);

// The screen area the pointer is confined to: the monitor or part of one the mapping page chose, or
// nullptr for the whole desktop (nothing chosen, or an area that cannot take the pointer).
const int32_t* ChosenScreenArea(const MappingSettings& mapping);

// The active area of a settings block, read once into `area`; nullptr without a block.
const ActiveArea* ReadActiveArea(const ControlPanelBlock* settings, ActiveArea& area);

// Where the pointer lands, as exact fractions of the virtual desktop's width and height (numerator over
// denominator, numerators within 0..denominator), so that scaling it to an extent rounds only once.
struct DesktopFraction {
    uint32_t x, width;
    uint32_t y, height;
};

// The landing of tablet position (x, y) as the user mapped the pen: the active area (nullptr: the whole
// tablet) onto the chosen screen area (nullptr: the whole desktop). A position beyond the area counts at
// the area's nearest edge.
DesktopFraction LandingFraction(const ActiveArea* area, const int32_t* screenArea, uint16_t x, uint16_t y);

// span x numerator / denominator, truncated toward zero and exact for spans within +-2^33; 0 for a zero
// denominator.
int32_t ScaleByFraction(int64_t span, uint32_t numerator, uint32_t denominator);

}  // namespace pz
