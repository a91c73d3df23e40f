/*
 * Checks DisplayTable as BuildDisplayTable fills it from attached displays. Each row keeps its
 * listing index, its desktop rectangle, that rectangle rescaled to 0..65535 across the bounding
 * box of all rows, and its primary flag. The table holds at most kDisplayRows rows. ValidSelection
 * reads it to check a list choice, and RecordDesktop reads it to write the desktop's size and
 * extent into the settings.
 */
#include "display_table.h"

#include <gtest/gtest.h>

#include "display_layouts.h"

namespace pzui {
namespace {

// One layout, with its expected bounding box, one normalised rectangle per display in listing
// order, and the row expected to be primary.
struct TableCase {
    Layout layout;
    Box bounds;
    std::vector<Box> normalised;
    int primaryRow;
};

class DisplayTableTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(DisplayTableTest, BoundsAndNormalisedRectangles) {
    const TableCase& c = GetParam();
    const DisplayTable table = c.layout.Table();
    ASSERT_EQ(table.Count(), static_cast<int>(c.normalised.size()));
    EXPECT_EQ(table.Bounds(), c.bounds);
    for (int i = 0; i < table.Count(); ++i) {
        const AttachedDisplay& d = c.layout.displays[i];
        EXPECT_EQ(table.Row(i).index, i);
        // Desktop rectangles are stored as left, top, right, bottom, so width and height are added
        // to the origin.
        EXPECT_EQ(table.Row(i).desktop, (Box{d.left, d.top, d.left + d.width, d.top + d.height})) << i;
        EXPECT_EQ(table.Row(i).normalised, c.normalised[i]) << i;
        EXPECT_EQ(table.Row(i).primary, d.primary) << i;
    }
    EXPECT_EQ(table.PrimaryRow(), c.primaryRow);
}

// A normalised edge is its offset from the box's left or top, times 65535, divided by the box's
// width or height, truncated. Stacked gives 768 * 65535 / 1536 = 32767.5, kept as 32767. With the
// negative origin the primary display starts 1280 from the box's left: 1280 * 65535 / 2304 =
// 36408.3. Its bottom is 768 * 65535 / 1024 = 49151.25.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DisplayTableTest,
    ::testing::Values(
        TableCase{OneDisplay(), {0, 0, 1024, 768}, {{0, 0, 65535, 65535}}, 0},
        // 1024 * 65535 / 1824 = 36791.6, 600 * 65535 / 768 = 51199.2: truncated.
        TableCase{SideBySide(), {0, 0, 1824, 768}, {{0, 0, 36791, 65535}, {36791, 0, 65535, 51199}}, 0},
        TableCase{Stacked(), {0, 0, 1024, 1536}, {{0, 0, 65535, 32767}, {0, 32767, 65535, 65535}}, 0},
        TableCase{NegativeOrigin(), {-1280, 0, 1024, 1024}, {{0, 0, 36408, 65535}, {36408, 0, 65535, 49151}}, 1}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::to_string(info.index); });

// Lays count displays of 100 x 50 edge to edge along x, with the first one primary.
std::vector<AttachedDisplay> InARow(int count) {
    std::vector<AttachedDisplay> displays;
    for (int i = 0; i < count; ++i) displays.push_back({i * 100, 0, 100, 50, i == 0});
    return displays;
}

// Of twelve displays only the first ten become rows, and Add on a full table returns false without
// changing the count or the bounds.
TEST(DisplayTable, StopsAtItsTenRows) {
    const std::vector<AttachedDisplay> twelve = InARow(12);
    const DisplayTable table = BuildDisplayTable(twelve.data(), twelve.size());
    EXPECT_EQ(table.Count(), kDisplayRows);
    // The bounding box covers the rows taken, not the displays left out.
    EXPECT_EQ(table.Bounds(), (Box{0, 0, 1000, 50}));
    EXPECT_EQ(table.Row(9).desktop, (Box{900, 0, 1000, 50}));

    DisplayTable full = table;
    EXPECT_FALSE(full.Add({5000, 0, 100, 50, false}));
    EXPECT_EQ(full.Count(), kDisplayRows);
    EXPECT_EQ(full.Bounds(), table.Bounds());
}

// With no displays the bounds are an empty box, PrimaryRow is -1, and any selection falls back to
// 0.
TEST(DisplayTable, WithoutDisplays) {
    const DisplayTable table = BuildDisplayTable(nullptr, 0);
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.Bounds(), Box{});
    EXPECT_EQ(table.PrimaryRow(), -1);
    EXPECT_EQ(ValidSelection(table, 1), 0);
}

// When no display carries the primary flag, row 0 is reported as primary.
TEST(DisplayTable, PrimaryRowIsRowZeroWhenNoneIsPrimary) {
    const AttachedDisplay displays[] = {{0, 0, 640, 480, false}, {640, 0, 640, 480, false}};
    EXPECT_EQ(BuildDisplayTable(displays, 2).PrimaryRow(), 0);
}

struct SelectionCase {
    int displays;
    int selection;
    int valid;
};

class ValidSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ValidSelectionTest, NamesAListedDisplayOrFullDisplay) {
    const std::vector<AttachedDisplay> displays = InARow(GetParam().displays);
    const DisplayTable table = BuildDisplayTable(displays.data(), displays.size());
    EXPECT_EQ(ValidSelection(table, GetParam().selection), GetParam().valid);
}

// ValidSelection returns the selection when it names a listed display and 0 otherwise. With two
// displays, items 1 and 2 are listed, while a single display adds none.
INSTANTIATE_TEST_SUITE_P(Selections, ValidSelectionTest,
                         ::testing::Values(SelectionCase{1, 0, 0},
                                           SelectionCase{1, 1, 0},  // one display: the list holds "Full Display" only
                                           SelectionCase{2, 2, 2}, SelectionCase{2, 3, 0},
                                           SelectionCase{2, -1, 0},  // no selection in the list
                                           SelectionCase{10, 9, 9},
                                           SelectionCase{10, 10, 0}));  // the tenth display is not listed

// NegativeOrigin's box runs from -1280 to 1024, so the working width is 1024 - (-1280) = 2304. The
// record gets the box's edges while its own Mapping group stays zero.
TEST(RecordDesktop, WritesCountSizeAndBoundingBox) {
    const DisplayTable table = NegativeOrigin().Table();
    pz::MappingSettings working{};
    pz::SettingsRecord record{};
    RecordDesktop(table, working, &record);
    EXPECT_EQ(working.MonitorCount, 2);
    EXPECT_EQ(working.DesktopWidth, 2304);
    EXPECT_EQ(working.DesktopHeight, 1024);
    EXPECT_EQ(record.DesktopLeft, -1280);
    EXPECT_EQ(record.DesktopRight, 1024);
    EXPECT_EQ(record.DesktopTop, 0);
    EXPECT_EQ(record.DesktopBottom, 1024);
    EXPECT_EQ(record.Mapping.MonitorCount, 0);  // the group is written by a selection or Save only

    // A null record is accepted, and the working copy is still filled.
    pz::MappingSettings alone{};
    RecordDesktop(table, alone, nullptr);
    EXPECT_EQ(alone.DesktopWidth, 2304);
}

}  // namespace
}  // namespace pzui
