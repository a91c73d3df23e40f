/*
 * Checks the conversions between settings values and slider positions. The pressure slider clamps
 * to 0..200. The double-click slider runs backwards, with short times on the right.
 */
#include "slider_values.h"

#include <gtest/gtest.h>

namespace pzui {
namespace {

TEST(PressureSliderPosition, KeepsTheSlidersRange) {
    EXPECT_EQ(PressureSliderPosition(48), 48);
    EXPECT_EQ(PressureSliderPosition(0), 0);
    EXPECT_EQ(PressureSliderPosition(200), 200);
    EXPECT_EQ(PressureSliderPosition(65535), 200);
    EXPECT_EQ(PressureSliderPosition(-5), 0);
}

struct ClickCase {
    unsigned timeMs;
    int position;
};

class ClickSlider : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickSlider, FastOnTheRight) {
    EXPECT_EQ(ClickSliderPosition(GetParam().timeMs), GetParam().position);
}

// Position is 900 minus the time, never below 0. So 500 ms sits at 400, 200 ms at 700, and 900 ms
// or slower at 0.
INSTANTIATE_TEST_SUITE_P(Times, ClickSlider,
                         ::testing::Values(ClickCase{500, 400}, ClickCase{900, 0}, ClickCase{1500, 0},
                                           ClickCase{0, 900}, ClickCase{200, 700}));

TEST(DoubleClickTimeAt, IsTheInverseOfThePositionDownToTheFastestTime) {
    // Positions up to this one round-trip exactly. Beyond it the time is held at the fastest.
    const int fastest = kClickSliderMax - static_cast<int>(kFastestDoubleClickMs);
    for (int position = 0; position <= fastest; ++position)
        EXPECT_EQ(ClickSliderPosition(DoubleClickTimeAt(position)), position);
    EXPECT_EQ(DoubleClickTimeAt(0), 900u) << "a time above 900 ms sits at 0; releasing there sets 900 ms";
    EXPECT_EQ(DoubleClickTimeAt(-10), 900u);
}

TEST(DoubleClickTimeAt, NeverBelowTheFastestTheSystemOffers) {
    // Positions past both ends are tried too, and each must give at least 200 ms.
    for (int position = -10; position <= kClickSliderMax + 10; ++position)
        EXPECT_GE(DoubleClickTimeAt(position), 200u) << position;
    EXPECT_EQ(DoubleClickTimeAt(700), 200u);
    EXPECT_EQ(DoubleClickTimeAt(851), 200u) << "1..49 ms would defeat anyone's double click";
    EXPECT_EQ(DoubleClickTimeAt(kClickSliderMax), 200u) << "0 would be read as the slow 500 ms";
    EXPECT_EQ(DoubleClickTimeAt(5000), 200u);
}

}  // namespace
}  // namespace pzui
