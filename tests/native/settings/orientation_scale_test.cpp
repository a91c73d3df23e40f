/*
 * Checks how FIX32 axis resolutions become a pen tilt hand. Fix32ToDouble reads 16.16 fixed point.
 * ScaleFromAxes turns the azimuth and altitude resolutions into an OrientationScale, and
 * TiltFromOrientation uses that scale to turn an azimuth and an altitude into an angle and a
 * length.
 */
#include "orientation_scale.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pzui {
namespace {

// 3600 sits in the high 16 bits, so Fix32ToDouble gives 3600.0.
constexpr uint32_t kTenthsOfDegree = 3600u << 16;  // a resolution of 3600 per circle, FIX32

TEST(Fix32, WholeAndFractionalParts) {
    EXPECT_DOUBLE_EQ(Fix32ToDouble(0x00010000), 1.0);
    EXPECT_DOUBLE_EQ(Fix32ToDouble(0x00028000), 2.5);
    EXPECT_DOUBLE_EQ(Fix32ToDouble(0xFFFF0000), 65535.0);
    EXPECT_DOUBLE_EQ(Fix32ToDouble(0), 0.0);
}

// A zero resolution on either axis leaves all three factors at 1.
TEST(ScaleFromAxes, StaysAtOneWhenAResolutionIsMissing) {
    for (auto [azimuth, altitude] : {std::pair<uint32_t, uint32_t>{0, kTenthsOfDegree}, {kTenthsOfDegree, 0}}) {
        const OrientationScale scale = ScaleFromAxes(azimuth, altitude, 900);
        EXPECT_EQ(scale.azimuthPerRadian, 1.0);
        EXPECT_EQ(scale.altitudeFactor, 1.0);
        EXPECT_EQ(scale.altitudeMaximum, 1.0);
    }
}

TEST(ScaleFromAxes, TenthsOfADegree) {
    const OrientationScale scale = ScaleFromAxes(kTenthsOfDegree, kTenthsOfDegree, 900);
    EXPECT_NEAR(scale.azimuthPerRadian, 3600 / (2 * M_PI), 1e-9);
    EXPECT_NEAR(scale.altitudeFactor, 3.6, 1e-12);
    EXPECT_NEAR(scale.altitudeMaximum, 250.0, 1e-9);
}

TEST(TiltFromOrientation, UprightShowsNoHandAndLeaningLengthensIt) {
    const OrientationScale scale = ScaleFromAxes(kTenthsOfDegree, kTenthsOfDegree, 900);
    EXPECT_NEAR(TiltFromOrientation(scale, 0, 900).length, 0.0, 1e-9);
    EXPECT_NEAR(TiltFromOrientation(scale, 0, -900).length, 0.0, 1e-9) << "the eraser end upright";
    // At 450 tenths, halfway to upright, the hand is half the 250 maximum. An azimuth of 900
    // tenths is 900 / (3600 / 2π) = π/2 radians.
    EXPECT_NEAR(TiltFromOrientation(scale, 0, 450).length, 125.0, 1e-9);
    EXPECT_NEAR(TiltFromOrientation(scale, 900, 450).angle, M_PI / 2, 1e-9) << "90 degrees: to the right";
    EXPECT_NEAR(TiltFromOrientation(scale, 2700, 450).angle, 3 * M_PI / 2, 1e-9);
}

TEST(TiltFromOrientation, ANegativeAzimuthCountsAsUnsigned) {
    // -1 becomes 4294967295, and with the default factor of 1 it comes out unchanged as the angle.
    // Altitude 0 gives the full default length of 1.
    const TiltReading tilt = TiltFromOrientation(OrientationScale{}, -1, 0);
    EXPECT_DOUBLE_EQ(tilt.angle, 4294967295.0);
    EXPECT_DOUBLE_EQ(tilt.length, 1.0);
}

}  // namespace
}  // namespace pzui
