/*
 * Checks the planning behind the settings window's page buttons. PlanNavigation maps a pressed
 * NavButton and the tablet's facts to a background bitmap id, the page to show and the pages to
 * close. PlanFinish decides which open pages are closed first and which single page, if any, is
 * finished, with nullopt meaning the program ends. PagePlacement positions a page relative to a
 * given point.
 */
#include "page_navigation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "artwork_ids.h"

namespace pzui {
namespace {

// The bool says whether a keypad is present. With one, id 0x8201 leads to the four-key page and
// 0x8501 to the two-group page. Without one, the no-keypad page is shown whatever the id.
constexpr TabletFacts kFourKeys{true, 0x8201};
constexpr TabletFacts kEightKeys{true, 0x8501};
constexpr TabletFacts kNoKeys{false, 0x8501};

bool Closes(const NavigationPlan& plan, Page page) {
    return std::find(plan.close.begin(), plan.close.end(), page) != plan.close.end();
}

TEST(PlanNavigation, PenClosesEveryPageAndShowsNone) {
    const NavigationPlan plan = PlanNavigation(NavButton::kPen, kFourKeys);
    EXPECT_EQ(plan.background, static_cast<unsigned>(IDB_BACK_PEN));
    EXPECT_FALSE(plan.show.has_value());
    for (Page page : kAllPages) EXPECT_TRUE(Closes(plan, page));
}

TEST(PlanNavigation, NoButtonClosesThePageItShows) {
    for (NavButton button : {NavButton::kMapping, NavButton::kKeys, NavButton::kAbout}) {
        for (const TabletFacts& tablet : {kFourKeys, kEightKeys, kNoKeys}) {
            const NavigationPlan plan = PlanNavigation(button, tablet);
            ASSERT_TRUE(plan.show.has_value());
            EXPECT_FALSE(Closes(plan, *plan.show));
        }
    }
}

TEST(PlanNavigation, TheKeyPageFollowsTheTablet) {
    EXPECT_EQ(PlanNavigation(NavButton::kKeys, kFourKeys).show, Page::kKeys);
    EXPECT_EQ(PlanNavigation(NavButton::kKeys, kEightKeys).show, Page::kTwoGroupKeys);
    EXPECT_EQ(PlanNavigation(NavButton::kKeys, kNoKeys).show, Page::kNoKeypad);
    // The key button closes only the mapping and about pages. The other key page variants are left
    // out of its list.
    const NavigationPlan keys = PlanNavigation(NavButton::kKeys, kFourKeys);
    EXPECT_EQ(keys.background, static_cast<unsigned>(IDB_BACK_KEYS));
    EXPECT_TRUE(Closes(keys, Page::kMapping));
    EXPECT_TRUE(Closes(keys, Page::kAbout));
    EXPECT_EQ(keys.close.size(), 2u);
}

TEST(PlanNavigation, MappingAndAboutBackgrounds) {
    const NavigationPlan mapping = PlanNavigation(NavButton::kMapping, kFourKeys);
    EXPECT_EQ(mapping.background, static_cast<unsigned>(IDB_BACK_MAPPING));
    EXPECT_EQ(mapping.close.size(), 4u);
    const NavigationPlan about = PlanNavigation(NavButton::kAbout, kFourKeys);
    EXPECT_EQ(about.background, static_cast<unsigned>(IDB_BACK_ABOUT));
    EXPECT_EQ(about.close.size(), 4u);
}

TEST(HandsPenBackOnClose, OnlyTheMappingPage) {
    for (Page page : kAllPages) EXPECT_EQ(HandsPenBackOnClose(page), page == Page::kMapping);
}

struct FinishCase {
    std::vector<Page> open;
    std::vector<Page> closeFirst;
    std::optional<Page> finish;
};

class PlanFinishTest : public ::testing::TestWithParam<FinishCase> {};

TEST_P(PlanFinishTest, ClosesTheOverlaysThenFinishesOnePageOrTheProgram) {
    // Mapping and the two key pages are finished directly, while about and no-keypad are only
    // closed first. With nothing left to finish, the program ends. With about over mapping, about
    // closes first and mapping is finished.
    const FinishPlan plan = PlanFinish(GetParam().open);
    EXPECT_EQ(plan.closeFirst, GetParam().closeFirst);
    EXPECT_EQ(plan.finish, GetParam().finish);
}

INSTANTIATE_TEST_SUITE_P(OpenPages, PlanFinishTest,
                         ::testing::Values(FinishCase{{}, {}, std::nullopt},  // the pen page: the program ends
                                           FinishCase{{Page::kMapping}, {}, Page::kMapping},
                                           FinishCase{{Page::kKeys}, {}, Page::kKeys},
                                           FinishCase{{Page::kTwoGroupKeys}, {}, Page::kTwoGroupKeys},
                                           FinishCase{{Page::kAbout}, {Page::kAbout}, std::nullopt},
                                           FinishCase{{Page::kNoKeypad}, {Page::kNoKeypad}, std::nullopt},
                                           FinishCase{{Page::kAbout, Page::kMapping}, {Page::kAbout}, Page::kMapping}));

// The mapping page sits at (x + 4, y - 1) from the point, and every other page at (x + 5, y).
TEST(PagePlacement, BesideThePenSettingButton) {
    const ScreenPoint mapping = PagePlacement(Page::kMapping, 160, 30);
    EXPECT_EQ(mapping.x, 164);
    EXPECT_EQ(mapping.y, 29);
    for (Page page : {Page::kKeys, Page::kTwoGroupKeys, Page::kNoKeypad, Page::kAbout}) {
        const ScreenPoint corner = PagePlacement(page, 160, 30);
        EXPECT_EQ(corner.x, 165);
        EXPECT_EQ(corner.y, 30);
    }
}

}  // namespace
}  // namespace pzui
