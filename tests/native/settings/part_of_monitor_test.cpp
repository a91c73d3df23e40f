/*
 * Checks picking part of one display as the mapped screen area. PartRow chooses the table row a
 * selection refers to, and IsAreaPicked tests that two clicks span an area. PickToNormalised turns
 * clicks relative to that row's desktop box into 0..65535 coordinates over the whole desktop, and
 * PartInDesktop turns them back into desktop pixels. TakePickedPart chains these, and on a pick it
 * writes the result into the working settings, the optional record and the table row.
 */
#include "part_of_monitor.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "display_layouts.h"

namespace pzui {
namespace {

// Selection n in 1..count is row n - 1. Zero or a number past the count uses the first primary
// row, and an empty table gives -1.
TEST(PartRow, TheSelectedDisplayOrTheFirstPrimaryOne) {
    const DisplayTable negative = NegativeOrigin().Table();
    EXPECT_EQ(PartRow(negative, 0), 1);  // "Full Display" covers the primary display, listed second
    EXPECT_EQ(PartRow(negative, 1), 0);
    EXPECT_EQ(PartRow(negative, 2), 1);
    EXPECT_EQ(PartRow(SideBySide().Table(), 0), 0);
    EXPECT_EQ(PartRow(SideBySide().Table(), 7), 0);  // a stale selection is "Full Display"
    EXPECT_EQ(PartRow(DisplayTable{}, 0), -1);
}

TEST(IsAreaPicked, NeedsTwoClicksApartInBothDirections) {
    EXPECT_TRUE(IsAreaPicked({{100, 50}, {300, 200}}));
    EXPECT_FALSE(IsAreaPicked({{100, 50}, {100, 200}}));
    EXPECT_FALSE(IsAreaPicked({{100, 50}, {300, 50}}));
    // -1 marks a click that never happened.
    EXPECT_FALSE(IsAreaPicked({{-1, -1}, {-1, -1}}));  // ended without two clicks
    EXPECT_FALSE(IsAreaPicked({{100, 50}, {-1, -1}}));
}

// points are relative to the row's top-left desktop corner, while normalised spans the whole
// desktop.
struct PickCase {
    Layout layout;
    int row;
    PickedPoints points;
    Box normalised;
};

class PickToNormalisedTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickToNormalisedTest, ThroughTheRowAndBack) {
    const PickCase& c = GetParam();
    const DisplayTable table = c.layout.Table();
    const Box n = PickToNormalised(table, c.row, c.points);
    EXPECT_EQ(n, c.normalised);

    // Back in desktop pixels the part lies within a pixel of the pick (both ways truncate).
    const int32_t area[4] = {n.left, n.top, n.right, n.bottom};
    const Box back = PartInDesktop(table, c.row, area);
    const Box& d = table.Row(c.row).desktop;
    const Box picked{d.left + c.points.first.x, d.top + c.points.first.y, d.left + c.points.second.x,
                     d.top + c.points.second.y};
    EXPECT_LE(std::abs(back.left - picked.left), 1);
    EXPECT_LE(std::abs(back.top - picked.top), 1);
    EXPECT_LE(std::abs(back.right - picked.right), 1);
    EXPECT_LE(std::abs(back.bottom - picked.bottom), 1);
}

// Values truncate. With the side-by-side desktop 768 high, top 50 becomes 50 * 65535 / 768 = 4266,
// and 256 on a 1024-wide display becomes 16383.
INSTANTIATE_TEST_SUITE_P(
    Picks, PickToNormalisedTest,
    ::testing::Values(PickCase{OneDisplay(), 0, {{0, 0}, {1024, 768}}, {0, 0, 65535, 65535}},
                      PickCase{OneDisplay(), 0, {{256, 192}, {768, 576}}, {16383, 16383, 49151, 49151}},
                      // Display 2 on the right: 36791 + 100 * 28744 / 800 = 40384.
                      PickCase{SideBySide(), 1, {{100, 50}, {500, 300}}, {40384, 4266, 54756, 25599}},
                      PickCase{Stacked(), 1, {{0, 384}, {512, 768}}, {0, 49151, 32767, 65535}},
                      PickCase{NegativeOrigin(), 0, {{640, 0}, {1280, 512}}, {18204, 0, 36408, 32767}},
                      PickCase{NegativeOrigin(), 1, {{0, 0}, {512, 384}}, {36408, 0, 50971, 24575}}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::to_string(info.index); });

// This is the side-by-side pick in reverse. Display 2 starts at desktop x 1024, so offset 100
// returns as 1124, while 50 comes back as 49 after truncating both ways.
TEST(PartInDesktop, SideBySideExample) {
    const DisplayTable table = SideBySide().Table();
    const int32_t area[4] = {40384, 4266, 54756, 25599};
    EXPECT_EQ(PartInDesktop(table, 1, area), (Box{1124, 49, 1524, 299}));
}

// Selection 0 on NegativeOrigin resolves to primary row 1, so the part is stored on that row and
// AreaMode becomes 1 in both copies. Row 0 keeps an empty part.
TEST(TakePickedPart, FullDisplayPicksOnThePrimaryDisplayAndStoresItThere) {
    DisplayTable table = NegativeOrigin().Table();
    pz::MappingSettings working{};
    pz::SettingsRecord record{};
    ASSERT_TRUE(TakePickedPart(table, 0, {{0, 0}, {512, 384}}, working, &record));
    const Box expected{36408, 0, 50971, 24575};
    EXPECT_EQ(working.AreaMode, 1);
    EXPECT_EQ(record.Mapping.AreaMode, 1);
    EXPECT_EQ((Box{working.ScreenArea[0], working.ScreenArea[1], working.ScreenArea[2], working.ScreenArea[3]}),
              expected);
    EXPECT_EQ((Box{record.Mapping.ScreenArea[0], record.Mapping.ScreenArea[1], record.Mapping.ScreenArea[2],
                   record.Mapping.ScreenArea[3]}),
              expected);
    EXPECT_EQ(table.Row(1).part, expected);
    EXPECT_EQ(table.Row(0).part, Box{});
}

// A missing click or a pick with no height returns false before anything is written.
TEST(TakePickedPart, NoPickChangesNothing) {
    DisplayTable table = SideBySide().Table();
    pz::MappingSettings working{};
    working.ScreenArea[2] = 777;
    pz::SettingsRecord record{};
    EXPECT_FALSE(TakePickedPart(table, 1, {{-1, -1}, {-1, -1}}, working, &record));
    EXPECT_FALSE(TakePickedPart(table, 1, {{10, 10}, {10, 300}}, working, &record));
    EXPECT_EQ(working.AreaMode, 0);
    EXPECT_EQ(working.ScreenArea[2], 777);
    EXPECT_EQ(record.Mapping.AreaMode, 0);
    EXPECT_EQ(table.Row(0).part, Box{});

    // Without a record the working copy still takes the pick.
    EXPECT_TRUE(TakePickedPart(table, 2, {{0, 0}, {800, 600}}, working, nullptr));
    EXPECT_EQ((Box{working.ScreenArea[0], working.ScreenArea[1], working.ScreenArea[2], working.ScreenArea[3]}),
              (Box{36791, 0, 65535, 51199}));
}

}  // namespace
}  // namespace pzui
