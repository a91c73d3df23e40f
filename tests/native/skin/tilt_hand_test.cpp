/*
 * Checks TiltHandEnd, which turns a tilt angle, measured clockwise from twelve o'clock, and a
 * length into the end point of a hand drawn from the centre at (20, 20).
 */
#include "tilt_hand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pzui {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct HandCase {
    double angle;
    double length;
    int x;
    int y;
};

class TiltHandTest : public testing::TestWithParam<HandCase> {};

TEST_P(TiltHandTest, EndsWhereTheClockSays) {
    const HandCase c = GetParam();
    const HandEnd end = TiltHandEnd(c.angle, c.length);
    EXPECT_EQ(end.x, c.x);
    EXPECT_EQ(end.y, c.y);
}

// The offset in pixels is length / 6 along the angle. A length of 120 gives 20 to the right; at an
// eighth turn, 59 gives 9.83 x sin 45° ≈ 6.95, truncated to 6, so (26, 14).
INSTANTIATE_TEST_SUITE_P(Angles, TiltHandTest,
                         testing::Values(HandCase{kPi / 2, 120, 40, 20},  // three o'clock, to the edge
                                         HandCase{0, 0, 20, 20},          // upright pen: no hand
                                         HandCase{0, 60, 20, 10},         // twelve o'clock
                                         HandCase{kPi, 60, 20, 30},       // six o'clock
                                         HandCase{3 * kPi / 2, 60, 10, 20},
                                         HandCase{kPi / 4, 59, 26, 14},   // truncated towards zero
                                         HandCase{kPi / 2, 600, 120, 20}  // past the edge, clipped when drawn
                                         ));

TEST(TiltHand, ValuesThatAreNotNumbersDrawNoHand) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A NaN or infinite value in either argument leaves the end at the centre, so no hand is
    // drawn.
    for (const HandEnd end : {TiltHandEnd(nan, 60), TiltHandEnd(0, nan), TiltHandEnd(inf, 60), TiltHandEnd(0, inf)}) {
        EXPECT_EQ(end.x, 20);
        EXPECT_EQ(end.y, 20);
    }
}

TEST(TiltHand, HugeLengthsStayInsideDrawingRange) {
    // A length of 1e300 must still give a finite x, held within the range of drawing coordinates.
    const HandEnd end = TiltHandEnd(kPi / 2, 1e300);
    EXPECT_GT(end.x, 1000);
    EXPECT_LT(end.x, 40000);
}

}  // namespace
}  // namespace pzui
