/*
 * Computes the tablet's active area in tablet units for the mapping page and keeps it in the
 * settings. WholeTablet and ProportionalArea are the choices of the two buttons, and AreaOfButton
 * decides which one a click gives. AreaScale turns an area into the scale label's ratio.
 * StartingArea reads the record's two copies of the area and StoreArea writes both.
 */
#include "tablet_area.h"

#include <numeric>

#include "tablet_mapping.h"

namespace pzui {
namespace {

// The scale label counts fifths of an inch.
constexpr int64_t kScaleSteps = 5;

bool Usable(const TabletArea& a) {
    // A zeroed record fails this check because x1 < x2 is false, so the service's active area is
    // used instead.
    return a.x1 >= 0 && a.y1 >= 0 && a.x1 < a.x2 && a.y1 < a.y2 && a.x2 <= pz::kTabletMaxX && a.y2 <= pz::kTabletMaxY;
}

}  // namespace

TabletInches InchesOf(const pz::TabletProperties& tablet) {
    return {tablet.WidthInches, tablet.HeightInches};
}

TabletArea WholeTablet() {
    return {0, 0, pz::kTabletMaxX, pz::kTabletMaxY};
}

TabletArea ProportionalArea(const TabletInches& tablet, int displayWidth, int displayHeight) {
    TabletArea area = WholeTablet();
    // The tablet's width against the display's, both scaled by the other's height.
    const int64_t a = static_cast<int64_t>(tablet.width) * displayHeight;
    const int64_t b = static_cast<int64_t>(tablet.height) * displayWidth;
    // A size of 0 (unknown) or a negative size on either side yields the whole tablet.
    if (a <= 0 || b <= 0) return area;
    // b > a means the display is wider than the tablet in proportion, so the full width is kept
    // and the height trimmed. Example: an 8 x 5 inch tablet and a 1920 x 1080 display give a =
    // 8640 and b = 9600, so y2 = 0.9 * kTabletMaxY.
    if (b > a) {
        area.y2 = static_cast<int>(a * pz::kTabletMaxY / b);
    } else {
        area.x2 = static_cast<int>(b * pz::kTabletMaxX / a);
    }
    return area;
}

std::optional<TabletArea> AreaOfButton(AreaButton button, bool nowChecked, int areaMode, const TabletInches& tablet,
                                       int displayWidth, int displayHeight) {
    // In "Part of Monitor" mode (areaMode 1) the buttons never change the area.
    if (!nowChecked || areaMode == 1) return std::nullopt;
    if (button == AreaButton::kAllTablet) return WholeTablet();
    return ProportionalArea(tablet, displayWidth, displayHeight);
}

ScaleRatio AreaScale(const TabletArea& area, const TabletInches& tablet) {
    // A whole 10 x 6 inch tablet gives 50 x 30, which the greatest common divisor of 10 reduces to
    // 5 x 3.
    ScaleRatio ratio{static_cast<int>(int64_t{area.x2 - area.x1} * tablet.width * kScaleSteps / pz::kTabletMaxX),
                     static_cast<int>(int64_t{area.y2 - area.y1} * tablet.height * kScaleSteps / pz::kTabletMaxY)};
    // Skipped when a side is 0, because std::gcd(0, n) is n and would turn 0 x 50 into 0 x 1.
    if (ratio.width != 0 && ratio.height != 0) {
        const int divisor = std::gcd(ratio.width, ratio.height);
        ratio.width /= divisor;
        ratio.height /= divisor;
    }
    return ratio;
}

TabletArea StartingArea(const pz::SettingsRecord& record) {
    const pz::MappingSettings& m = record.Mapping;
    const TabletArea own{m.TabletAreaX1, m.TabletAreaY1, m.TabletAreaX2, m.TabletAreaY2};
    if (Usable(own)) return own;
    // The fallback area is returned without the Usable check.
    return {record.AreaLeft, record.AreaTop, record.AreaRight, record.AreaBottom};
}

void StoreArea(const TabletArea& area, pz::MappingSettings& working, pz::SettingsRecord* record) {
    working.TabletAreaX1 = area.x1;
    working.TabletAreaY1 = area.y1;
    working.TabletAreaX2 = area.x2;
    working.TabletAreaY2 = area.y2;
    if (record == nullptr) return;
    record->Mapping.TabletAreaX1 = area.x1;
    record->Mapping.TabletAreaY1 = area.y1;
    record->Mapping.TabletAreaX2 = area.x2;
    record->Mapping.TabletAreaY2 = area.y2;
    // The service's active area fields are uint16_t, so each value is narrowed on the way in.
    record->AreaLeft = static_cast<uint16_t>(area.x1);
    record->AreaTop = static_cast<uint16_t>(area.y1);
    record->AreaRight = static_cast<uint16_t>(area.x2);
    record->AreaBottom = static_cast<uint16_t>(area.y2);
}

}  // namespace pzui
