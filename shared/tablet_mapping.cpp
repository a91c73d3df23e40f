#include "tablet_mapping.h"

#include <algorithm>

namespace pz {
namespace {

// Rounded position of `offset` within `extent` on the 0..65535 scale; 64-bit so that areas wider than
// the tablet cannot overflow.
int32_t Scale(int32_t offset, int32_t extent) {
    if (extent <= 0) return 0;
    return static_cast<int32_t>((static_cast<int64_t>(offset) * kDesktopMax + (extent >> 1)) / extent);
}

// `value` on the 0..65535 scale placed between `low` and `high`.
int32_t Into(int32_t value, int32_t low, int32_t high) {
    value = std::clamp(value, 0, kDesktopMax);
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
    if (width == 0 || height == 0) return false;
    point = {Scale(x - area->left, width), Scale(y - area->top, height)};
    return true;
}

DesktopPoint MapNearestInside(const ActiveArea& area, uint16_t x, uint16_t y) {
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

}  // namespace pz
