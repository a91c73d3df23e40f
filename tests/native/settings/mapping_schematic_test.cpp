/*
 * Checks the scaled desktop drawing on the mapping page against hand-worked numbers.
 * ScaleOfSchematic picks a pixel divisor and a left base from the display count and the desktop
 * size. LayoutSchematic then takes a DisplayTable, built from a test layout's Table(), and a
 * TargetChoice. It returns each display's drawn box, the desktop origin, the target box and the
 * outlined rows. JoinCorners pairs the corners of two boxes for the connecting lines.
 */
#include "mapping_schematic.h"

#include <gtest/gtest.h>

#include "display_layouts.h"
#include "part_of_monitor.h"

namespace pzui {
namespace {

// The size alone does not decide the scale. A 2048 x 768 pair gets divisor 11 and base 220, while
// a 1824 x 768 pair gets 9 and 280.
struct ScaleCase {
    int displays;
    int width;
    int height;
    int divisor;
    int base;
};

class SchematicScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SchematicScaleTest, FollowsTheDesktopSize) {
    const ScaleCase& c = GetParam();
    const SchematicScale scale = ScaleOfSchematic(c.displays, c.width, c.height);
    EXPECT_EQ(scale.divisor, c.divisor);
    EXPECT_EQ(scale.base, c.base);
}

INSTANTIATE_TEST_SUITE_P(Desktops, SchematicScaleTest,
                         ::testing::Values(ScaleCase{1, 1024, 768, 6, 270}, ScaleCase{1, 2560, 2048, 6, 270},
                                           ScaleCase{2, 1824, 768, 9, 280}, ScaleCase{2, 2000, 2000, 9, 280},
                                           ScaleCase{2, 2048, 768, 11, 220},  // two 1024 x 768 side by side
                                           ScaleCase{2, 1280, 2048, 12, 280}, ScaleCase{3, 2560, 2048, 14, 220}));

// Selection 0 is the whole desktop and n is display n. The zero and the null leave no part of a
// monitor to outline.
TargetChoice Select(int selection) {
    return {selection, 0, nullptr};
}

// drawn holds one box per table row, in row order, and fullTarget is their bounding box. For
// OneDisplay at divisor 6 the right edge is 270 + 1024 / 6 = 440 and the bottom is 25 + 768 / 6 =
// 153.
struct DrawnCase {
    Layout layout;
    Spot origin;
    std::vector<Box> drawn;
    Box fullTarget;
};

class SchematicLayoutTest : public ::testing::TestWithParam<DrawnCase> {};

TEST_P(SchematicLayoutTest, DrawsEachDisplayToScale) {
    const DrawnCase& c = GetParam();
    const DisplayTable table = c.layout.Table();
    const SchematicLayout full = LayoutSchematic(table, Select(0));
    EXPECT_EQ(full.origin, c.origin);
    ASSERT_EQ(full.drawnCount, static_cast<int>(c.drawn.size()));
    for (int i = 0; i < full.drawnCount; ++i) EXPECT_EQ(full.drawn[i], c.drawn[i]) << i;
    EXPECT_EQ(full.target, c.fullTarget);
    EXPECT_FALSE(full.partOutlined);
    EXPECT_EQ(full.outlinedCount, table.Count());

    // Runs only with two or more displays. Selection n targets drawn box n - 1 and outlines just
    // that row.
    for (int selection = 1; table.Count() > 1 && selection <= table.Count(); ++selection) {
        const SchematicLayout one = LayoutSchematic(table, Select(selection));
        EXPECT_EQ(one.target, c.drawn[selection - 1]) << selection;
        ASSERT_EQ(one.outlinedCount, 1);
        EXPECT_EQ(one.outlinedRows[0], selection - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SchematicLayoutTest,
    ::testing::Values(
        DrawnCase{OneDisplay(), {270, 25}, {{270, 25, 440, 153}}, {270, 25, 440, 153}},
        DrawnCase{SideBySide(), {280, 25}, {{280, 25, 393, 110}, {393, 25, 481, 91}}, {280, 25, 481, 110}},
        DrawnCase{Stacked(), {280, 25}, {{280, 25, 393, 110}, {280, 110, 393, 195}}, {280, 25, 393, 195}},
        // Divisor 11: the desktop is 2304 wide; x0 = 220 - (-1280 / 11) = 336.
        DrawnCase{NegativeOrigin(), {336, 25}, {{220, 25, 336, 118}, {336, 25, 429, 94}}, {220, 25, 429, 118}}),
    [](const ::testing::TestParamInfo<DrawnCase>& info) { return std::to_string(info.index); });

// Each desktop coordinate is divided by 9 and offset, so the left is 280 + 1124 / 9 = 404 and the
// top is 25 + 49 / 9 = 30, truncated.
TEST(SchematicLayout, PartOfMonitorOutlinesThePickedPart) {
    const DisplayTable table = SideBySide().Table();
    // (100, 50)-(500, 300) on display 2, normalised: see part_of_monitor_test.
    const int32_t area[4] = {40384, 4266, 54756, 25599};
    const SchematicLayout layout = LayoutSchematic(table, {2, 1, area});
    EXPECT_TRUE(layout.partOutlined);
    // Desktop (1124, 49)-(1524, 299) at divisor 9 from (280, 25).
    EXPECT_EQ(layout.target, (Box{404, 30, 449, 58}));
    ASSERT_EQ(layout.outlinedCount, 1);
    EXPECT_EQ(layout.outlinedRows[0], 1);
}

// A selection past the two displays falls back to the whole desktop, so both rows are outlined.
TEST(SchematicLayout, AStoredSelectionBeyondTheDisplaysShowsTheWholeDesktop) {
    const DisplayTable table = SideBySide().Table();
    EXPECT_EQ(LayoutSchematic(table, Select(5)).target, LayoutSchematic(table, Select(0)).target);
    EXPECT_EQ(LayoutSchematic(table, Select(5)).outlinedCount, 2);
}

// With no rows, even a display selection draws and outlines nothing.
TEST(SchematicLayout, WithoutDisplaysDrawsNothing) {
    const DisplayTable table;
    const SchematicLayout layout = LayoutSchematic(table, Select(1));
    EXPECT_EQ(layout.drawnCount, 0);
    EXPECT_EQ(layout.outlinedCount, 0);
}

// Corner i of the first box joins corner i of the second, in the order top-left, top-right,
// bottom-right, bottom-left.
TEST(JoinCorners, EachCornerToTheSameCorner) {
    const ConnectionLines lines = JoinCorners({280, 25, 481, 110}, {200, 300, 340, 400});
    const Segment expected[4] = {
        {{280, 25}, {200, 300}}, {{481, 25}, {340, 300}}, {{481, 110}, {340, 400}}, {{280, 110}, {200, 400}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines.corners[i].from, expected[i].from) << i;
        EXPECT_EQ(lines.corners[i].to, expected[i].to) << i;
    }
}

}  // namespace
}  // namespace pzui
