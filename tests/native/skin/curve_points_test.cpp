/*
 * Checks CurveForLevel, which builds a pressure curve's points for a level, with x equal to each
 * point's index. y is counted downwards, from 200 at the first point to 0 at the last. Level
 * kCurveLinearLevel gives the diagonal from DiagonalCurve; lower levels bend above it and higher
 * ones below. Levels outside 0 to kCurveMaxLevel are clamped.
 */
#include "curve_points.h"

#include <gtest/gtest.h>

namespace pzui {
namespace {

struct CurveCase {
    int level;
    int index;
    int y;
};

class CurvePointTest : public testing::TestWithParam<CurveCase> {};

TEST_P(CurvePointTest, PointLiesWhereTheFormulaPutsIt) {
    const CurveCase c = GetParam();
    const CurvePoints points = CurveForLevel(c.level);
    EXPECT_EQ(points[c.index].x, c.index);
    EXPECT_EQ(points[c.index].y, c.y) << "level " << c.level << " point " << c.index;
}

// At point 100, level 0 gives 57 and level 200 gives 152, on either side of the diagonal's 100.
INSTANTIATE_TEST_SUITE_P(Levels, CurvePointTest,
                         testing::Values(CurveCase{0, 1, 186}, CurveCase{0, 100, 57}, CurveCase{0, 199, 0},
                                         CurveCase{48, 1, 198}, CurveCase{48, 100, 75}, CurveCase{99, 100, 100},
                                         CurveCase{200, 1, 205}, CurveCase{200, 100, 152}));

TEST(CurvePoints, EveryLevelStartsAndEndsAtTheCorners) {
    for (int level = 0; level <= kCurveMaxLevel; ++level) {
        const CurvePoints points = CurveForLevel(level);
        EXPECT_EQ(points.front().x, 0);
        EXPECT_EQ(points.front().y, 200);
        EXPECT_EQ(points.back().x, 200);
        EXPECT_EQ(points.back().y, 0);
        for (const CurvePoint& p : points) EXPECT_GE(p.y, 0) << "level " << level;
    }
}

TEST(CurvePoints, SoftLevelsLieAboveTheDiagonalAndFirmLevelsBelow) {
    // y grows downwards: above the diagonal means a smaller y.
    EXPECT_LT(CurveForLevel(20)[100].y, 100);
    EXPECT_GT(CurveForLevel(180)[100].y, 100);
}

TEST(CurvePoints, LevelOneHundredIsTheDiagonalWhateverCameBefore) {
    const CurvePoints diagonal = DiagonalCurve();
    for (int i = 0; i <= kCurveLast; ++i) EXPECT_EQ(diagonal[i].y, 200 - i);
    CurveForLevel(0);  // a bent curve shown before must not linger
    const CurvePoints linear = CurveForLevel(kCurveLinearLevel);
    for (int i = 0; i <= kCurveLast; ++i) {
        EXPECT_EQ(linear[i].x, diagonal[i].x);
        EXPECT_EQ(linear[i].y, diagonal[i].y);
    }
}

TEST(CurvePoints, LevelsOutsideTheRangeTakeTheNearestEnd) {
    // -5 acts as level 0, and 70000 gives the same points as level 200.
    EXPECT_EQ(CurveForLevel(-5)[100].y, CurveForLevel(0)[100].y);
    EXPECT_EQ(CurveForLevel(70000)[1].y, CurveForLevel(200)[1].y);
}

}  // namespace
}  // namespace pzui
