/*
 * Checks how the mapping page chooses a tablet area in tablet counts, the whole tablet being
 * 0..10206 by 0..7422. ProportionalArea trims one side so the area's shape in inches matches the
 * display's. AreaScale reports the area as a reduced ratio, and AreaOfButton applies the
 * auto-setting and all-tablet buttons. StoreArea writes the area into the settings and
 * StartingArea reads it back, and TabletPicture places tablet positions in the drawing.
 */
#include "tablet_area.h"

#include <gtest/gtest.h>

#include "tablet_picture.h"

namespace pzui {
namespace {

// tablet is in whole inches. For 1280 x 1024 on 4 x 3 inches the height is kept and the width is
// trimmed to 10206 * 3 * 1280 / (4 * 1024) = 9568.
struct AutoCase {
    TabletInches tablet;
    int displayWidth;
    int displayHeight;
    TabletArea area;
    ScaleRatio scale;
};

class AutoSettingTest : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoSettingTest, KeepsTheDisplaysProportions) {
    const AutoCase& c = GetParam();
    const TabletArea area = ProportionalArea(c.tablet, c.displayWidth, c.displayHeight);
    EXPECT_EQ(area, c.area);
    EXPECT_EQ(AreaScale(area, c.tablet), c.scale);
}

// A 6 x 5 tablet on 1280 x 1024 trims the height instead, to 7422 * 6 * 1024 / (5 * 1280) = 7125.
// Its ratio sides are 30 and 7125 * 25 / 7422, which truncates to 23.
INSTANTIATE_TEST_SUITE_P(Displays, AutoSettingTest,
                         ::testing::Values(AutoCase{{4, 3}, 1280, 1024, {0, 0, 9568, 7422}, {6, 5}},
                                           AutoCase{{4, 3}, 1680, 1050, {0, 0, 10206, 6185}, {5, 3}},
                                           AutoCase{{6, 5}, 1280, 1024, {0, 0, 10206, 7125}, {30, 23}},
                                           // The same proportions as the tablet: all of it.
                                           AutoCase{{4, 3}, 1024, 768, {0, 0, 10206, 7422}, {4, 3}},
                                           // No tablet opened yet: nothing to keep proportions with.
                                           AutoCase{{0, 0}, 1280, 1024, {0, 0, 10206, 7422}, {0, 0}},
                                           AutoCase{{4, 3}, 0, 0, {0, 0, 10206, 7422}, {4, 3}}));

TEST(WholeTablet, AllTabletWithFourByThree) {
    EXPECT_EQ(WholeTablet(), (TabletArea{0, 0, 10206, 7422}));
    EXPECT_EQ(AreaScale(WholeTablet(), {4, 3}), (ScaleRatio{4, 3}));
}

TEST(AreaScale, ReducedOnlyWhenBothAreNonzero) {
    // 10206 * 4 * 5 / 10206 = 20; 7422 * 3 * 5 / 7422 = 15; divided by 5.
    EXPECT_EQ(AreaScale({0, 0, 10206, 7422}, {4, 3}), (ScaleRatio{4, 3}));
    EXPECT_EQ(AreaScale({0, 0, 10206, 7422}, {6, 4}), (ScaleRatio{3, 2}));
    // A zero side stops the reduction. 10 * 3 * 5 / 7422 truncates to 0, which leaves 20:0.
    EXPECT_EQ(AreaScale({0, 0, 10206, 10}, {4, 3}), (ScaleRatio{20, 0}));
    // 5103 * 20 / 10206 = 10, and 3711 * 15 / 7422 = 7.5, truncated to 7.
    EXPECT_EQ(AreaScale({100, 100, 5203, 3811}, {4, 3}), (ScaleRatio{10, 7}));  // no common divisor
}

TEST(InchesOf, FromTheTabletProperties) {
    pz::TabletProperties tablet{0x8501, 6, 5, 0};
    const TabletInches inches = InchesOf(tablet);
    EXPECT_EQ(inches.width, 6);
    EXPECT_EQ(inches.height, 5);
}

// Only a true second argument with 0 in the third gives an area. False, or 1 in the third, gives
// none.
TEST(AreaOfButton, CheckedOutsidePartOfMonitorOnly) {
    const TabletInches tablet{4, 3};
    EXPECT_EQ(AreaOfButton(AreaButton::kAutoSetting, true, 0, tablet, 1280, 1024), (TabletArea{0, 0, 9568, 7422}));
    EXPECT_EQ(AreaOfButton(AreaButton::kAllTablet, true, 0, tablet, 1280, 1024), WholeTablet());
    for (AreaButton button : {AreaButton::kAutoSetting, AreaButton::kAllTablet}) {
        EXPECT_FALSE(AreaOfButton(button, false, 0, tablet, 1280, 1024).has_value());
        EXPECT_FALSE(AreaOfButton(button, true, 1, tablet, 1280, 1024).has_value());
    }
}

// The working copy, the record's mapping and the record's Area fields all receive the area.
TEST(StoreArea, TheServicesActiveAreaFollows) {
    pz::MappingSettings working{};
    pz::SettingsRecord record{};
    StoreArea({0, 0, 9568, 7422}, working, &record);
    EXPECT_EQ(working.TabletAreaX2, 9568);
    EXPECT_EQ(record.Mapping.TabletAreaX1, 0);
    EXPECT_EQ(record.Mapping.TabletAreaX2, 9568);
    EXPECT_EQ(record.Mapping.TabletAreaY2, 7422);
    EXPECT_EQ(record.AreaLeft, 0);
    EXPECT_EQ(record.AreaTop, 0);
    EXPECT_EQ(record.AreaRight, 9568);
    EXPECT_EQ(record.AreaBottom, 7422);

    // With a null record only the working copy changes, and the record keeps the first area.
    StoreArea({100, 200, 5000, 4000}, working, nullptr);
    EXPECT_EQ(working.TabletAreaY1, 200);
    EXPECT_EQ(record.AreaLeft, 0);
}

TEST(StartingArea, OwnFieldsOrTheServicesArea) {
    pz::SettingsRecord record{};
    record.AreaLeft = 10;
    record.AreaTop = 20;
    record.AreaRight = 9000;
    record.AreaBottom = 7000;
    // A record the page never wrote: its tablet area is all zero.
    EXPECT_EQ(StartingArea(record), (TabletArea{10, 20, 9000, 7000}));
    // A nonzero tablet area inside the tablet is used as it stands.
    record.Mapping.TabletAreaX1 = 100;
    record.Mapping.TabletAreaY1 = 200;
    record.Mapping.TabletAreaX2 = 5000;
    record.Mapping.TabletAreaY2 = 4000;
    EXPECT_EQ(StartingArea(record), (TabletArea{100, 200, 5000, 4000}));
    record.Mapping.TabletAreaX2 = 20000;  // beyond the tablet
    EXPECT_EQ(StartingArea(record), (TabletArea{10, 20, 9000, 7000}));
}

TEST(TabletPicture, PlacesTabletPositionsInsideTheDrawing) {
    // At maps tablet counts to pixels, and AreaBox maps an area's corners the same way. InPage
    // shifts a box by the page offset, here 100, 200.
    const TabletPicture picture(244, 184);  // inner 240 x 180
    ASSERT_TRUE(picture.HasSize());
    EXPECT_EQ(picture.At(0, 0), (Spot{36, 26}));
    EXPECT_EQ(picture.At(10206, 7422), (Spot{207, 150}));
    EXPECT_EQ(picture.At(5103, 3711), (Spot{121, 88}));
    EXPECT_EQ(picture.AreaBox({0, 0, 10206, 7422}), (Box{36, 26, 207, 150}));
    EXPECT_EQ(InPage(picture.AreaBox({0, 0, 10206, 7422}), {100, 200}), (Box{136, 226, 307, 350}));
    // A picture 4 wide or 0 high has no size to draw in.
    EXPECT_FALSE(TabletPicture(4, 100).HasSize());
    EXPECT_FALSE(TabletPicture(100, 0).HasSize());
}

}  // namespace
}  // namespace pzui
