/*
 * Exercises the mapping page's choice logic, which keeps a working MappingSettings and, when given
 * a SettingsRecord, writes the same fields into record.Mapping. StartPage builds the working copy
 * from the record, RecordDesktop and StoreArea fill it in, SelectDisplay and SaveMapping write the
 * chosen display, and CancelMapping puts the record back as it was. Selection 0 is Full Display,
 * and selection n is row n-1 of a DisplayTable built from layouts such as SideBySide. Each call
 * shown that takes a record pointer also accepts null.
 */
#include "mapping_choice.h"

#include <gtest/gtest.h>

#include <cstring>

#include "display_layouts.h"
#include "tablet_area.h"

namespace pzui {
namespace {

// Reads the four fields in the Box order left, top, right, bottom, the order ScreenOf also uses.
Box BoxOf(const int32_t fields[4]) {
    return {fields[0], fields[1], fields[2], fields[3]};
}

Box ScreenOf(const pz::SettingsRecord& r) {
    return {r.ScreenLeft, r.ScreenTop, r.ScreenRight, r.ScreenBottom};
}

// The working copy as the page holds it after drawing the schematic of `table`.
pz::MappingSettings DrawnWorkingCopy(const DisplayTable& table) {
    // The copy is value-initialised, and with a null record RecordDesktop fills only the working
    // copy.
    pz::MappingSettings working{};
    RecordDesktop(table, working, nullptr);
    return working;
}

// In every case, row is selection minus one, and Full Display, selection 0, writes row 0.
struct SaveCase {
    const char* what;
    Layout layout;
    int selection;
    int targetIsPrimary;
    int row;  // whose rectangles are written
};

class SaveMappingTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveMappingTest, WritesTheTargetDisplay) {
    const SaveCase& c = GetParam();
    const DisplayTable table = c.layout.Table();
    pz::MappingSettings working = DrawnWorkingCopy(table);
    pz::SettingsRecord record{};
    // A value-initialised record would read zero anyway, so a nonzero window here is what lets the
    // zero checks below show that SaveMapping clears the window fields.
    AnnouncePickingWindow(record, 0x20044);
    SaveMapping(table, c.selection, 0, working, &record);

    const DisplayRow& row = table.Row(c.row);
    EXPECT_EQ(record.Mapping.SelectedMonitor, c.selection) << c.what;
    EXPECT_EQ(record.Mapping.TargetIsPrimary, c.targetIsPrimary) << c.what;
    EXPECT_EQ(record.Mapping.AreaMode, 0) << c.what;
    EXPECT_EQ(BoxOf(record.Mapping.MonitorRect), row.normalised) << c.what;
    EXPECT_EQ(BoxOf(record.Mapping.ScreenArea), row.normalised) << c.what;
    EXPECT_EQ(ScreenOf(record), row.desktop) << c.what;
    EXPECT_EQ(record.Mapping.MonitorCount, table.Count()) << c.what;
    EXPECT_EQ(record.ManualAreaWindow, 0u) << c.what;
    EXPECT_EQ(record.PositionWindow, 0u) << c.what;
    // The record's mapping ends byte for byte equal to the working copy, so SaveMapping updates
    // both.
    EXPECT_EQ(std::memcmp(&record.Mapping, &working, sizeof working), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SaveMappingTest,
                         ::testing::Values(SaveCase{"one display", OneDisplay(), 0, 1, 0},
                                           SaveCase{"two, Full Display", SideBySide(), 0, 0, 0},
                                           SaveCase{"two, the primary display", SideBySide(), 1, 1, 0},
                                           SaveCase{"two, display 2", SideBySide(), 2, 0, 1},
                                           SaveCase{"stacked, display 2", Stacked(), 2, 0, 1},
                                           SaveCase{"left of the primary", NegativeOrigin(), 1, 0, 0},
                                           SaveCase{"negative origin, the primary", NegativeOrigin(), 2, 1, 1},
                                           SaveCase{"negative origin, Full Display", NegativeOrigin(), 0, 0, 0}));

// A display left of the primary has negative desktop coordinates, and they reach ScreenLeft to
// ScreenBottom unchanged.
TEST(SaveMapping, NegativeOriginReachesTheScreenFields) {
    const DisplayTable table = NegativeOrigin().Table();
    pz::MappingSettings working = DrawnWorkingCopy(table);
    pz::SettingsRecord record{};
    SaveMapping(table, 1, 0, working, &record);
    EXPECT_EQ(ScreenOf(record), (Box{-1280, 0, 0, 1024}));
}

// With area mode 1, the picked ScreenArea is kept rather than replaced by the display's rectangle,
// while MonitorRect still follows display 2, which is row 1.
TEST(SaveMapping, PartOfMonitorKeepsThePickedArea) {
    const DisplayTable table = SideBySide().Table();
    pz::MappingSettings working = DrawnWorkingCopy(table);
    const int32_t picked[4] = {40384, 4266, 54756, 25599};
    std::memcpy(working.ScreenArea, picked, sizeof picked);
    pz::SettingsRecord record{};
    SaveMapping(table, 2, 1, working, &record);
    EXPECT_EQ(record.Mapping.AreaMode, 1);
    EXPECT_EQ(BoxOf(record.Mapping.ScreenArea), BoxOf(picked));
    EXPECT_EQ(BoxOf(record.Mapping.MonitorRect), table.Row(1).normalised);
}

// Selection 4 names no display of two, so the save falls back to Full Display and row 0's desktop
// rectangle.
TEST(SaveMapping, AStaleSelectionSavesFullDisplay) {
    const DisplayTable table = SideBySide().Table();
    pz::MappingSettings working = DrawnWorkingCopy(table);
    pz::SettingsRecord record{};
    SaveMapping(table, 4, 0, working, &record);
    EXPECT_EQ(record.Mapping.SelectedMonitor, 0);
    EXPECT_EQ(ScreenOf(record), table.Row(0).desktop);
}

TEST(SaveMapping, WithoutARecordOnlyTheWorkingCopy) {
    const DisplayTable table = SideBySide().Table();
    pz::MappingSettings working = DrawnWorkingCopy(table);
    SaveMapping(table, 2, 0, working, nullptr);
    EXPECT_EQ(working.SelectedMonitor, 2);
    EXPECT_EQ(BoxOf(working.MonitorRect), table.Row(1).normalised);
}

// SelectDisplay copies the whole working group into the record, tablet area and desktop width
// included, but leaves the screen fields zero; 1824 is the desktop width TargetSize gives for Full
// Display.
TEST(SelectDisplay, WritesTheWholeGroup) {
    const DisplayTable table = SideBySide().Table();
    pz::MappingSettings working = DrawnWorkingCopy(table);
    StoreArea({0, 0, 9568, 7422}, working, nullptr);
    pz::SettingsRecord record{};
    SelectDisplay(table, 2, 0, working, &record);
    EXPECT_EQ(record.Mapping.SelectedMonitor, 2);
    EXPECT_EQ(record.Mapping.TargetIsPrimary, 0);
    EXPECT_EQ(BoxOf(record.Mapping.MonitorRect), table.Row(1).normalised);
    EXPECT_EQ(record.Mapping.TabletAreaX2, 9568);
    EXPECT_EQ(record.Mapping.DesktopWidth, 1824);
    EXPECT_EQ(ScreenOf(record), Box{});  // Save writes the screen rectangle

    SelectDisplay(table, 0, 1, working, &record);
    EXPECT_EQ(record.Mapping.SelectedMonitor, 0);
    EXPECT_EQ(record.Mapping.TargetIsPrimary, 0);  // the whole desktop of two displays
    EXPECT_EQ(record.Mapping.AreaMode, 1);
    EXPECT_EQ(BoxOf(record.Mapping.MonitorRect), table.Row(0).normalised);

    const DisplayTable one = OneDisplay().Table();
    pz::MappingSettings single = DrawnWorkingCopy(one);
    SelectDisplay(one, 0, 0, single, nullptr);
    // With a single display, Full Display is the primary.
    EXPECT_EQ(single.TargetIsPrimary, 1);
}

// StartPage copies the stored choice into the working copy and, with one display, also rewrites
// the record's SelectedMonitor to 0.
TEST(StartPage, FromTheRecord) {
    pz::SettingsRecord record{};
    record.Mapping.MonitorCount = 1;
    record.Mapping.SelectedMonitor = 2;
    record.Mapping.AreaMode = 1;
    record.Mapping.TabletAreaX2 = 5000;
    record.Mapping.TabletAreaY2 = 4000;
    const PageStart start = StartPage(&record);
    EXPECT_EQ(record.Mapping.SelectedMonitor, 0);  // a single display is the whole desktop
    EXPECT_EQ(start.selection, 0);
    EXPECT_EQ(start.areaMode, 1);
    EXPECT_EQ(start.working.TabletAreaX2, 5000);
    EXPECT_EQ(start.working.TabletAreaY2, 4000);

    // A record the page never wrote starts from the service's active area.
    pz::SettingsRecord fresh{};
    // The stored tablet area is zero, so the working copy takes AreaRight and AreaBottom instead.
    fresh.AreaRight = 10206;
    fresh.AreaBottom = 7422;
    const PageStart first = StartPage(&fresh);
    EXPECT_EQ(first.working.TabletAreaX2, 10206);
    EXPECT_EQ(first.working.TabletAreaY2, 7422);
    EXPECT_EQ(fresh.Mapping.TabletAreaX2, 0);  // the record itself is left as it was

    record.Mapping.MonitorCount = 2;
    record.Mapping.SelectedMonitor = 2;
    EXPECT_EQ(StartPage(&record).selection, 2);

    // Without a record, the page starts on selection 1 in area mode 0.
    const PageStart without = StartPage(nullptr);
    EXPECT_EQ(without.selection, 1);
    EXPECT_EQ(without.areaMode, 0);
}

TEST(CancelMapping, RestoresTheRecordAsItWasAtPageStart) {
    const DisplayTable table = SideBySide().Table();
    pz::SettingsRecord record{};
    record.PressureLevel = 48;
    record.AreaRight = 10206;
    record.AreaBottom = 7422;
    record.Mapping.SelectedMonitor = 1;
    // The copy is taken before StartPage, so CancelMapping must undo every change made after it,
    // the window handle included.
    pz::SettingsRecord before = record;
    const PageStart start = StartPage(&record);

    pz::MappingSettings working = start.working;
    RecordDesktop(table, working, &record);
    StoreArea({100, 100, 5000, 4000}, working, &record);
    AnnouncePickingWindow(record, 0x20044);
    SelectDisplay(table, 2, 0, working, &record);

    CancelMapping(start, &record);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
    CancelMapping(start, nullptr);
}

// SideBySide has displays of 1024 by 768 and 800 by 600 on a desktop of 1824 by 768. A stored
// selection of 0 reads display 1, a selection past the table reads the desktop, and a stored count
// of 1 reads the desktop whatever the selection.
TEST(Resolution, AtPageStartFromTheStoredChoice) {
    const DisplayTable table = SideBySide().Table();
    pz::MappingSettings stored{};
    stored.MonitorCount = 2;
    EXPECT_EQ(ResolutionAtStart(table, stored), (PixelSize{1024, 768}));  // "Full Display": display 1
    stored.SelectedMonitor = 2;
    EXPECT_EQ(ResolutionAtStart(table, stored), (PixelSize{800, 600}));
    stored.SelectedMonitor = 7;  // a display that is gone
    EXPECT_EQ(ResolutionAtStart(table, stored), (PixelSize{1824, 768}));
    stored.MonitorCount = 1;
    EXPECT_EQ(ResolutionAtStart(table, stored), (PixelSize{1824, 768}));
}

// Unlike ResolutionAtStart, selection 0 here gives the whole desktop, not display 1; with one
// display, selection 1 gives that display.
TEST(Resolution, AfterASelection) {
    const DisplayTable table = SideBySide().Table();
    EXPECT_EQ(TargetSize(table, 0), (PixelSize{1824, 768}));  // "Full Display": the desktop
    EXPECT_EQ(TargetSize(table, 1), (PixelSize{1024, 768}));
    EXPECT_EQ(TargetSize(table, 2), (PixelSize{800, 600}));
    EXPECT_EQ(TargetSize(OneDisplay().Table(), 1), (PixelSize{1024, 768}));
}

}  // namespace
}  // namespace pzui
