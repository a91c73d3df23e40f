// Where the tilt indicator's hand ends: drawn from the centre of the dial like a clock hand, angle 0
// pointing up and growing clockwise, the length given in sixths of a pixel.
#pragma once

namespace pzui {

struct HandEnd {
    int x;
    int y;
};

constexpr int kTiltDialSize = 40;

// The end point for a dial of `kTiltDialSize` pixels centred at (20, 20). Values that are not finite
// give no hand; very long hands are kept far outside the window, where drawing clips them.
HandEnd TiltHandEnd(double angle, double length);

}  // namespace pzui
