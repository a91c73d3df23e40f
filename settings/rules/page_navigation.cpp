/*
 * Decides the main window's page changes without touching any window. PlanNavigation maps a
 * navigation button to a background bitmap, the pages to close and the page to show. PlanFinish
 * orders the closing that Save and Cancel do, and PagePlacement puts a sub-page next to the pen
 * button; the caller carries out each plan.
 */
#include "page_navigation.h"

#include <algorithm>

#include "artwork_ids.h"
#include "tablet_tables.h"

namespace pzui {
namespace {

// A tablet without keys gets the notice page; the product numbered kEightKeyProductId gets the
// two-group key page, and every other product the standard key page.
Page KeyPageFor(const TabletFacts& tablet) {
    if (!tablet.hasKeypad) return Page::kNoKeypad;
    return tablet.productId == pz::kEightKeyProductId ? Page::kTwoGroupKeys : Page::kKeys;
}

bool Contains(const std::vector<Page>& pages, Page page) {
    return std::find(pages.begin(), pages.end(), page) != pages.end();
}

}  // namespace

NavigationPlan PlanNavigation(NavButton button, const TabletFacts& tablet) {
    switch (button) {
        case NavButton::kMapping:
            return {
                IDB_BACK_MAPPING, {Page::kKeys, Page::kTwoGroupKeys, Page::kAbout, Page::kNoKeypad}, Page::kMapping};
        case NavButton::kKeys:
            return {IDB_BACK_KEYS, {Page::kMapping, Page::kAbout}, KeyPageFor(tablet)};
        case NavButton::kAbout:
            return {IDB_BACK_ABOUT, {Page::kMapping, Page::kKeys, Page::kTwoGroupKeys, Page::kNoKeypad}, Page::kAbout};
        case NavButton::kPen:
        default:
            // The pen button closes all five sub-pages and shows none, bringing back the pen page;
            // an unknown button value ends up here too.
            return {IDB_BACK_PEN, {std::begin(kAllPages), std::end(kAllPages)}, std::nullopt};
    }
}

bool HandsPenBackOnClose(Page page) {
    return page == Page::kMapping;
}

FinishPlan PlanFinish(const std::vector<Page>& openPages) {
    FinishPlan plan;
    // The About and no-keypad pages are always closed first if open, in that order.
    for (Page page : {Page::kAbout, Page::kNoKeypad})
        if (Contains(openPages, page)) plan.closeFirst.push_back(page);
    // Only the first open page in the order Mapping, Keys, two-group keys becomes finish; with
    // none open, finish stays empty and the program ends.
    for (Page page : {Page::kMapping, Page::kKeys, Page::kTwoGroupKeys}) {
        if (Contains(openPages, page)) {
            plan.finish = page;
            break;
        }
    }
    return plan;
}

ScreenPoint PagePlacement(Page page, int penButtonRight, int penButtonTop) {
    // The Mapping page sits one pixel further left and one pixel higher than the other sub-pages.
    if (page == Page::kMapping) return {penButtonRight + 4, penButtonTop - 1};
    return {penButtonRight + 5, penButtonTop};
}

}  // namespace pzui
