// The main window's content area: the pen page of the main window itself, or one sub-page laid over it.
// Which pages a navigation button, Save or Cancel closes, which one it shows and with which background,
// and where a sub-page goes on the screen are decided here, in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pzui {

enum class Page { kMapping, kKeys, kTwoGroupKeys, kNoKeypad, kAbout };
constexpr Page kAllPages[] = {Page::kMapping, Page::kKeys, Page::kTwoGroupKeys, Page::kNoKeypad, Page::kAbout};

enum class NavButton { kPen, kMapping, kKeys, kAbout };

// What the tablet service tells about the opened tablet.
struct TabletFacts {
    bool hasKeypad;
    uint16_t productId;
};

struct NavigationPlan {
    unsigned background;       // bitmap of the main window
    std::vector<Page> close;   // closed first, in this order
    std::optional<Page> show;  // none: the pen page
};

NavigationPlan PlanNavigation(NavButton button, const TabletFacts& tablet);

// Closing the Mapping page by navigation also ends its manual area setting and hands the pen back.
bool HandsPenBackOnClose(Page page);

// Save and Cancel: the About and no-keypad pages are closed first; then an open Mapping or key page is
// saved or discarded and the pen page comes back, or, with no such page, the program ends.
struct FinishPlan {
    std::vector<Page> closeFirst;
    std::optional<Page> finish;  // none: end the program
};

FinishPlan PlanFinish(const std::vector<Page>& openPages);

struct ScreenPoint {
    int x;
    int y;
};

// The top-left corner of a sub-page on the screen, next to the "Pen Setting" button.
ScreenPoint PagePlacement(Page page, int penButtonRight, int penButtonTop);

}  // namespace pzui
