// The active part of the tablet that the mapping page chooses, in tablet units: the whole tablet, the
// part in the target display's proportions, and the "Tablet scale" they show. The page writes it both to
// its own fields of the settings record and to the active area the tablet service maps the pen from, so
// the pen follows the choice at once and the settings file keeps it.
#pragma once

#include <cstdint>
#include <optional>

#include "records.h"

namespace pzui {

struct TabletArea {
    int x1;
    int y1;
    int x2;
    int y2;
    bool operator==(const TabletArea& o) const { return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2; }
};

// The tablet's physical size in inches; 0 while the service has not opened a tablet.
struct TabletInches {
    int width;
    int height;
};

TabletInches InchesOf(const pz::TabletProperties& tablet);

TabletArea WholeTablet();

// "Auto Setting": from the tablet's top-left corner, as much of the tablet as keeps the proportions of a
// display of `displayWidth` x `displayHeight` pixels. The whole tablet while the size of either is unknown.
TabletArea ProportionalArea(const TabletInches& tablet, int displayWidth, int displayHeight);

enum class AreaButton { kAutoSetting, kAllTablet };

// The area a click on "Auto Setting" or "All Tablet" gives, for a display of `displayWidth` x
// `displayHeight` pixels: none when the click unchecked the button, or in "Part of Monitor" mode (where the
// button is unchecked again and the area stays).
std::optional<TabletArea> AreaOfButton(AreaButton button, bool nowChecked, int areaMode, const TabletInches& tablet,
                                       int displayWidth, int displayHeight);

// The "Tablet scale" label's two numbers: the area in fifths of an inch, reduced by their greatest common
// divisor when neither is 0.
struct ScaleRatio {
    int width;
    int height;
    bool operator==(const ScaleRatio& o) const { return width == o.width && height == o.height; }
};

ScaleRatio AreaScale(const TabletArea& area, const TabletInches& tablet);

// The area the page starts from: its own fields of the record, or, while those hold no usable area (a
// record the page never wrote), the active area the service maps from.
TabletArea StartingArea(const pz::SettingsRecord& record);

// The area into the working copy and, with a record, into TabletAreaX1..TabletAreaY2 and the service's
// active area (AreaLeft..AreaBottom).
void StoreArea(const TabletArea& area, pz::MappingSettings& working, pz::SettingsRecord* record);

}  // namespace pzui
