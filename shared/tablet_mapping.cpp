/*
 * Maps tablet positions onto the 0..65535 desktop scale, through the active area and optionally
 * into a chosen screen area. MapToDesktop and MapIntoScreenArea round at each step through Scale
 * and Into. LandingFraction instead keeps each axis as an exact fraction, and ScaleByFraction
 * turns that into any extent, so only that last step rounds. nullptr stands for the whole tablet
 * or the whole desktop.
 */
#include "tablet_mapping.h"

#include <algorithm>

namespace pz {
namespace {

// Rounded position of `offset` within `extent` on the 0..65535 scale; 64-bit so that areas wider than
// the tablet cannot overflow.
int32_t Scale(int32_t offset, int32_t extent) {
    if (extent <= 0) return 0;
    // Adding half the extent rounds to nearest: 5103 of 10206 gives (5103 x 65535 + 5103) / 10206
    // = 32768, the middle of the desktop.
    return static_cast<int32_t>((static_cast<int64_t>(offset) * kDesktopMax + (extent >> 1)) / extent);
}

// `value` on the 0..65535 scale placed between `low` and `high`.
int32_t Into(int32_t value, int32_t low, int32_t high) {
    value = std::clamp(value, 0, kDesktopMax);
    // This truncates: 32768 placed into 0..100 gives 3276800 / 65535 = 50.
    return low + static_cast<int32_t>(static_cast<int64_t>(value) * (high - low) / kDesktopMax);
}

}  // namespace

bool MapToDesktop(const ActiveArea* area, uint16_t x, uint16_t y, DesktopPoint& point) {
    if (area == nullptr) {
        point = {Scale(std::min(x, kTabletMaxX), kTabletMaxX), Scale(std::min(y, kTabletMaxY), kTabletMaxY)};
        return true;
    }
    if (x > area->right || x < area->left || y > area->bottom || y < area->top) return false;
    const int32_t width = area->right - area->left;
    const int32_t height = area->bottom - area->top;
    // A zero-width or zero-height area is refused here rather than being mapped to 0 by Scale.
    if (width == 0 || height == 0) return false;
    point = {Scale(x - area->left, width), Scale(y - area->top, height)};
    return true;
}

DesktopPoint MapNearestInside(const ActiveArea& area, uint16_t x, uint16_t y) {
    // std::max keeps the clamp's upper bound at least its lower bound when the area is inverted.
    // Scale then gives 0 for that axis's negative extent.
    const int32_t cx = std::clamp<int32_t>(x, area.left, std::max(area.left, area.right));
    const int32_t cy = std::clamp<int32_t>(y, area.top, std::max(area.top, area.bottom));
    return {Scale(cx - area.left, area.right - area.left), Scale(cy - area.top, area.bottom - area.top)};
}

bool UsableScreenArea(const int32_t area[4]) {
    return area[0] >= 0 && area[1] >= 0 && area[0] < area[2] && area[1] < area[3] && area[2] <= kDesktopMax &&
           area[3] <= kDesktopMax;
}

DesktopPoint MapIntoScreenArea(const int32_t area[4], DesktopPoint point) {
    return {Into(point.dx, area[0], area[2]), Into(point.dy, area[1], area[3])};
}

const int32_t* ChosenScreenArea(const MappingSettings& mapping) {
    const bool chosen = mapping.SelectedMonitor != 0 || mapping.AreaMode != 0;
    return chosen && UsableScreenArea(mapping.ScreenArea) ? mapping.ScreenArea : nullptr;
}

const ActiveArea* ReadActiveArea(const ControlPanelBlock* settings, ActiveArea& area) {
    if (settings == nullptr) return nullptr;
    const SettingsRecord& r = settings->Record;
    area = {r.AreaLeft, r.AreaTop, r.AreaRight, r.AreaBottom};
    return &area;
}

namespace {

struct AxisFraction {
    uint32_t numerator, denominator;
};

// Offset `value - low` within [low, high] (clamped into it), placed on [screenLow, screenHigh] of the
// 0..65535 desktop scale, as a fraction of the whole scale. Both factors stay below 2^16, so the
// products fit 32 bits.
AxisFraction LandOnAxis(int32_t value, int32_t low, int32_t high, int32_t screenLow, int32_t screenHigh) {
    // A position beyond the area counts at its nearest edge, and an inverted area has zero extent.
    const uint32_t extent = static_cast<uint32_t>(std::max(high - low, 0));
    const uint32_t offset = static_cast<uint32_t>(std::clamp(value, low, std::max(low, high)) - low);
    // An area without width lands at the screen area's low edge, screenLow over 65535.
    if (extent == 0) return {static_cast<uint32_t>(screenLow), static_cast<uint32_t>(kDesktopMax)};
    const uint32_t screenSpan = static_cast<uint32_t>(screenHigh - screenLow);
    // Offset never exceeds extent, so the numerator stays at most the denominator. For example,
    // 5103 of 0..10206 onto the whole desktop gives 5103 x 65535 over 10206 x 65535, a half.
    return {static_cast<uint32_t>(screenLow) * extent + offset * screenSpan,
            static_cast<uint32_t>(kDesktopMax) * extent};
}

}  // namespace

DesktopFraction LandingFraction(const ActiveArea* area, const int32_t* screenArea, uint16_t x, uint16_t y) {
    static constexpr int32_t kWholeDesktop[4] = {0, 0, kDesktopMax, kDesktopMax};
    const ActiveArea whole{0, 0, kTabletMaxX, kTabletMaxY};
    const ActiveArea& a = area != nullptr ? *area : whole;
    const int32_t* s = screenArea != nullptr ? screenArea : kWholeDesktop;
    const AxisFraction fx = LandOnAxis(x, a.left, a.right, s[0], s[2]);
    const AxisFraction fy = LandOnAxis(y, a.top, a.bottom, s[1], s[3]);
    return {fx.numerator, fx.denominator, fy.numerator, fy.denominator};
}

int32_t ScaleByFraction(int64_t span, uint32_t numerator, uint32_t denominator) {
    if (denominator == 0) return 0;
    // Long multiplication in 16-bit halves of the span, so that no product needs more than 64 bits.
    const uint64_t magnitude = static_cast<uint64_t>(span < 0 ? -span : span);
    const uint64_t high = (magnitude >> 16) * numerator;
    const uint64_t low = (magnitude & 0xFFFF) * numerator;
    // The high half is divided first and its remainder carried into the low half, as in long
    // division. For span 131073, numerator 1, denominator 2: high is 2, low is 1, and the quotient
    // is (1 << 16) + 1/2 = 65536.
    const uint64_t quotient = ((high / denominator) << 16) + (((high % denominator) << 16) + low) / denominator;
    const int64_t value = static_cast<int64_t>(quotient);
    return static_cast<int32_t>(span < 0 ? -value : value);
}

}  // namespace pz
