/*
 * Checks StrokeWidth, which maps a raw pressure to a line width in pixels, and PenEndOfCursor,
 * which names the pen end from a cursor number.
 */
#include "pen_stroke.h"

#include <gtest/gtest.h>

namespace pzui {
namespace {

struct WidthCase {
    uint32_t pressure;
    int width;
};

class StrokeWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(StrokeWidthTest, FollowsThePressure) {
    EXPECT_EQ(StrokeWidth(GetParam().pressure), GetParam().width) << GetParam().pressure;
}

// Width is 0 without pressure and 1 for any touch. It steps to 2 at 40 and holds at 26 from 1022
// up to the largest uint32.
INSTANTIATE_TEST_SUITE_P(Pressures, StrokeWidthTest,
                         ::testing::Values(WidthCase{0, 0},  // pen not pressed: nothing
                                           WidthCase{1, 1},  // the lightest touch: one pixel
                                           WidthCase{39, 1}, WidthCase{40, 2}, WidthCase{1022, 26},
                                           WidthCase{1023, 26},  // a firm press at the top of the axis
                                           WidthCase{5000, 26}, WidthCase{0xFFFFFFFFu, 26}));

// Every pressure from 0 to 1100 is tried, so any dip would show. 1100 is past the cap, so the last
// width must be kWidestStroke.
TEST(StrokeWidth, NeverNarrowsAsThePressureRises) {
    int previous = 0;
    for (uint32_t pressure = 0; pressure <= 1100; ++pressure) {
        const int width = StrokeWidth(pressure);
        EXPECT_GE(width, previous) << pressure;
        previous = width;
    }
    EXPECT_EQ(previous, kWidestStroke);
}

TEST(PenEndOfCursor, TipIsOneEraserIsTwo) {
    EXPECT_EQ(PenEndOfCursor(1), PenEnd::kTip);
    EXPECT_EQ(PenEndOfCursor(2), PenEnd::kEraser);
    // Cursor numbers other than 1 and 2 are no pen end.
    EXPECT_EQ(PenEndOfCursor(0), PenEnd::kNone);
    EXPECT_EQ(PenEndOfCursor(3), PenEnd::kNone);
}

}  // namespace
}  // namespace pzui
