#include "tilt_hand.h"

#include <algorithm>
#include <cmath>

namespace pzui {
namespace {

constexpr int kCentre = kTiltDialSize / 2;
// Far enough to leave any window, small enough for GDI's coordinate range.
constexpr double kFarOff = 30000.0;

int Offset(double sixths) {
    if (!std::isfinite(sixths)) return 0;
    return static_cast<int>(std::trunc(std::clamp(sixths / 6.0, -kFarOff, kFarOff)));
}

}  // namespace

HandEnd TiltHandEnd(double angle, double length) {
    if (!std::isfinite(angle) || !std::isfinite(length)) return {kCentre, kCentre};
    return {kCentre + Offset(length * std::sin(angle)), kCentre - Offset(length * std::cos(angle))};
}

}  // namespace pzui
