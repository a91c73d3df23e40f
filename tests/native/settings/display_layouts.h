// Fabricated desktops for the mapping page's tests, as the display enumeration would list them.
#pragma once

#include <vector>

#include "display_table.h"

namespace pzui {

struct Layout {
    const char* name;
    std::vector<AttachedDisplay> displays;

    DisplayTable Table() const { return BuildDisplayTable(displays.data(), displays.size()); }
};

// One 1024 x 768 display.
inline Layout OneDisplay() {
    return {"one", {{0, 0, 1024, 768, true}}};
}

// The primary 1024 x 768 display and an 800 x 600 one on its right.
inline Layout SideBySide() {
    return {"side by side", {{0, 0, 1024, 768, true}, {1024, 0, 800, 600, false}}};
}

// Two 1024 x 768 displays, the second below the primary one.
inline Layout Stacked() {
    return {"stacked", {{0, 0, 1024, 768, true}, {0, 768, 1024, 768, false}}};
}

// A 1280 x 1024 display left of the primary 1024 x 768 one, listed first: the desktop starts at x -1280
// and row 0 is not the primary display.
inline Layout NegativeOrigin() {
    return {"negative origin", {{-1280, 0, 1280, 1024, false}, {0, 0, 1024, 768, true}}};
}

}  // namespace pzui
