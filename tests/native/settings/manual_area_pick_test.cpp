/*
 * Drives ManualAreaPick, which holds a TabletArea and takes pen reports through OnPosition as a
 * button state and a position. Each report returns a PickStep carrying the mark to draw and a
 * scaleDue flag. With the tip up, a report only marks a corner, an edge or hover. With the tip
 * down, it moves the corner or edge under the pen, or, when the pen is inside, moves the whole
 * area by the distance from the previous report. FigureOf turns a mark into the small figure drawn
 * around the pen.
 */
#include "manual_area_pick.h"

#include <gtest/gtest.h>

namespace pzui {
namespace {

constexpr TabletArea kInner{1000, 1000, 9000, 7000};

struct PressCase {
    const char* what;
    TabletArea start;
    int x;
    int y;
    TabletArea area;
    PenMark mark;
};

class ManualPressTest : public ::testing::TestWithParam<PressCase> {};

// One hover report beside the pressed one, so that the inside move has a place to move from.
TEST_P(ManualPressTest, MovesWhatThePenHolds) {
    const PressCase& c = GetParam();
    ManualAreaPick pick(c.start);
    pick.OnPosition(kTipUp, c.x, c.y);
    const PickStep step = pick.OnPosition(kTipDown, c.x, c.y);
    EXPECT_EQ(pick.Area(), c.area) << c.what;
    EXPECT_EQ(step.mark, c.mark) << c.what;
    EXPECT_FALSE(step.scaleDue) << c.what;
}

// Some presses that would leave the area too small are refused and return kNone, and the rule
// differs by mark. The top-left case refuses only when both sides would be too small; the other
// cases shown refuse as soon as one side would be. A press past the tablet's right edge still
// marks the edge but leaves it at 10206.
INSTANTIATE_TEST_SUITE_P(
    Cases, ManualPressTest,
    ::testing::Values(
        PressCase{"top-left corner", kInner, 1030, 1020, {1030, 1020, 9000, 7000}, PenMark::kTopLeftOrBottomRight},
        PressCase{"top-left corner, too small both ways",
                  {1000, 1000, 1520, 1520},
                  1040,
                  1040,
                  {1000, 1000, 1520, 1520},
                  PenMark::kNone},
        PressCase{"top-left corner, too narrow only",
                  {1000, 1000, 1520, 7000},
                  1040,
                  1020,
                  {1040, 1020, 1520, 7000},
                  PenMark::kTopLeftOrBottomRight},
        PressCase{"bottom-right corner", kInner, 8960, 6980, {1000, 1000, 8960, 6980}, PenMark::kBottomRight},
        PressCase{"top-right corner", kInner, 8980, 1030, {1000, 1030, 8980, 7000}, PenMark::kTopRight},
        PressCase{"top-right corner, too low",
                  {1000, 1000, 9000, 1520},
                  8980,
                  1030,
                  {1000, 1000, 9000, 1520},
                  PenMark::kNone},
        PressCase{"bottom-left corner", kInner, 1030, 6980, {1030, 1000, 9000, 6980}, PenMark::kBottomLeft},
        PressCase{"bottom-left corner, too narrow",
                  {1000, 1000, 1520, 7000},
                  1030,
                  6980,
                  {1000, 1000, 1520, 7000},
                  PenMark::kNone},
        PressCase{"left edge", kInner, 1020, 4000, {1020, 1000, 9000, 7000}, PenMark::kVerticalEdge},
        PressCase{
            "left edge, too narrow", {1000, 1000, 1520, 7000}, 1040, 4000, {1000, 1000, 1520, 7000}, PenMark::kNone},
        PressCase{"right edge", kInner, 8970, 4000, {1000, 1000, 8970, 7000}, PenMark::kVerticalEdge},
        PressCase{"top edge", kInner, 5000, 1030, {1000, 1030, 9000, 7000}, PenMark::kHorizontalEdge},
        PressCase{"top edge, too low", {1000, 1000, 9000, 1520}, 5000, 1030, {1000, 1000, 9000, 1520}, PenMark::kNone},
        PressCase{"bottom edge", kInner, 5000, 6960, {1000, 1000, 9000, 6960}, PenMark::kHorizontalEdge},
        PressCase{"just out of the grip", kInner, 950, 4000, {1000, 1000, 9000, 7000}, PenMark::kNone},
        PressCase{"far outside", {1000, 1000, 2000, 2000}, 5000, 5000, {1000, 1000, 2000, 2000}, PenMark::kNone},
        PressCase{
            "narrow area, pen inside", {1000, 1000, 1300, 7000}, 1100, 4000, {1000, 1000, 1300, 7000}, PenMark::kNone},
        // Widened to the pen, then the left edge's minimum refuses the edge move itself.
        PressCase{"narrow area, pen left of it",
                  {1000, 1000, 1300, 7000},
                  900,
                  4000,
                  {900, 1000, 1300, 7000},
                  PenMark::kNone},
        PressCase{"narrow area, pen right of it",
                  {1000, 1000, 1300, 7000},
                  1400,
                  4000,
                  {1000, 1000, 1400, 7000},
                  PenMark::kVerticalEdge},
        PressCase{"past the tablet's right edge",
                  {0, 0, 10206, 7422},
                  10250,
                  3000,
                  {0, 0, 10206, 7422},
                  PenMark::kVerticalEdge}));

TEST(ManualAreaPick, InsideMoveFollowsThePen) {
    // After a hover report at (4900, 3000), a press at (5000, 3000) moves the whole tablet's area right;
    // its right edge stays on the tablet.
    ManualAreaPick pick({0, 0, 10206, 7422});
    EXPECT_EQ(pick.OnPosition(kTipUp, 4900, 3000).mark, PenMark::kHover);
    EXPECT_EQ(pick.OnPosition(kTipDown, 5000, 3000).mark, PenMark::kNone);
    // Left moves from 0 to 100, but right would reach 10306, so it stays at 10206 and the area
    // narrows.
    EXPECT_EQ(pick.Area(), (TabletArea{100, 0, 10206, 7422}));

    pick.OnPosition(kTipDown, 4950, 3100);
    // This report is 50 left and 100 down: left goes from 100 to 50, right from 10206 to 10156,
    // top from 0 to 100, and bottom stays at 7422.
    EXPECT_EQ(pick.Area(), (TabletArea{50, 100, 10156, 7422}));
}

TEST(ManualAreaPick, InsideMoveStopsAtTheTabletsLeftAndTop) {
    ManualAreaPick pick({10, 10, 5000, 5000});
    pick.OnPosition(kTipUp, 2000, 2000);
    pick.OnPosition(kTipDown, 1980, 1990);  // 20 left: more than the 10 left of the area
    // The left edge cannot move 20, so it stays at 10 while the right edge still moves from 5000
    // to 4980; the move of 10 upward fits, so top and bottom both move.
    EXPECT_EQ(pick.Area(), (TabletArea{10, 0, 4980, 4990}));
}

TEST(ManualAreaPick, FirstPressWithoutAnEarlierPositionDoesNotMove) {
    ManualAreaPick pick({0, 0, 10206, 7422});
    // With no earlier report there is no distance to move by.
    pick.OnPosition(kTipDown, 5000, 3000);
    EXPECT_EQ(pick.Area(), (TabletArea{0, 0, 10206, 7422}));
}

TEST(ManualAreaPick, AJumpNeverTurnsTheAreaInsideOut) {
    ManualAreaPick pick({10, 0, 700, 7422});
    pick.OnPosition(kTipUp, 9000, 3000);
    pick.OnPosition(kTipDown, 600, 3000);  // inside, 8400 units left of the last report
    // Moving 8400 left would put the right edge at -7700, below the left one, so neither
    // horizontal edge moves.
    EXPECT_EQ(pick.Area(), (TabletArea{10, 0, 700, 7422}));
}

struct HoverCase {
    int x;
    int y;
    PenMark mark;
};

class ManualHoverTest : public ::testing::TestWithParam<HoverCase> {};

TEST_P(ManualHoverTest, MarksWithoutChanging) {
    ManualAreaPick pick(kInner);
    EXPECT_EQ(pick.OnPosition(kTipUp, GetParam().x, GetParam().y).mark, GetParam().mark);
    EXPECT_EQ(pick.Area(), kInner);
}

// A pen less than 50 units outside an edge still counts as on it: 951 marks the left edge at 1000,
// while 950 is hover. The bottom-right corner hovers as kTopLeftOrBottomRight, unlike the
// kBottomRight mark a press there returns.
INSTANTIATE_TEST_SUITE_P(
    Places, ManualHoverTest,
    ::testing::Values(HoverCase{1000, 1000, PenMark::kTopLeftOrBottomRight},
                      HoverCase{9049, 7049, PenMark::kTopLeftOrBottomRight}, HoverCase{9000, 1000, PenMark::kTopRight},
                      HoverCase{1000, 7000, PenMark::kBottomLeft}, HoverCase{951, 4000, PenMark::kVerticalEdge},
                      HoverCase{9000, 4000, PenMark::kVerticalEdge}, HoverCase{5000, 1000, PenMark::kHorizontalEdge},
                      HoverCase{5000, 7000, PenMark::kHorizontalEdge}, HoverCase{950, 4000, PenMark::kHover},
                      HoverCase{5000, 4000, PenMark::kHover}, HoverCase{100, 100, PenMark::kHover}));

TEST(ManualAreaPick, OtherButtonStatesDrawNothingAndChangeNothing) {
    ManualAreaPick pick(kInner);
    pick.OnPosition(kTipUp, 1000, 4000);
    // Any state other than kTipUp and kTipDown gives kNone and moves nothing.
    EXPECT_EQ(pick.OnPosition(3, 1020, 4000).mark, PenMark::kNone);  // tip and barrel button
    EXPECT_EQ(pick.Area(), kInner);
}

// scaleDue is set only on the first tip-up report after the tip was down, not on later ones and
// not while dragging; the drag moves the left edge from 1000 to 1020 and then to 1030.
TEST(ManualAreaPick, LiftingThePenUpdatesTheScale) {
    ManualAreaPick pick(kInner);
    EXPECT_FALSE(pick.OnPosition(kTipUp, 1020, 4000).scaleDue);
    EXPECT_FALSE(pick.OnPosition(kTipDown, 1020, 4000).scaleDue);
    EXPECT_FALSE(pick.OnPosition(kTipDown, 1030, 4000).scaleDue);
    EXPECT_TRUE(pick.OnPosition(kTipUp, 1030, 4000).scaleDue);
    EXPECT_FALSE(pick.OnPosition(kTipUp, 1030, 4000).scaleDue);
    EXPECT_EQ(pick.Area(), (TabletArea{1030, 1000, 9000, 7000}));
}

struct FigureCase {
    PenMark mark;
    MarkFigure figure;
};

class MarkFigureTest : public ::testing::TestWithParam<FigureCase> {};

TEST_P(MarkFigureTest, CentredOnThePen) {
    const MarkFigure f = FigureOf(GetParam().mark, {100, 50});
    EXPECT_EQ(f.isLine, GetParam().figure.isLine);
    EXPECT_EQ(f.from, GetParam().figure.from);
    EXPECT_EQ(f.to, GetParam().figure.to);
}

// For a pen at (100, 50), corners are diagonals reaching 6 units either way, shortened to 4 toward
// the lower right for kBottomRight. The other marks are boxes given by two corners: kVerticalEdge
// 12 wide by 2 high, kHorizontalEdge 2 wide by 12 high, and kHover 4 by 4.
INSTANTIATE_TEST_SUITE_P(Marks, MarkFigureTest,
                         ::testing::Values(FigureCase{PenMark::kTopLeftOrBottomRight, {true, {94, 44}, {106, 56}}},
                                           FigureCase{PenMark::kBottomRight, {true, {94, 44}, {104, 54}}},
                                           FigureCase{PenMark::kTopRight, {true, {94, 56}, {106, 44}}},
                                           FigureCase{PenMark::kBottomLeft, {true, {106, 44}, {94, 56}}},
                                           FigureCase{PenMark::kVerticalEdge, {false, {94, 49}, {106, 51}}},
                                           FigureCase{PenMark::kHorizontalEdge, {false, {99, 44}, {101, 56}}},
                                           FigureCase{PenMark::kHover, {false, {98, 48}, {102, 52}}}));

}  // namespace
}  // namespace pzui
