/*
 * Computes where the mapping page's schematic draws each display and the target, in page client
 * pixels. A divisor chosen from the display count and desktop size shrinks desktop coordinates,
 * and an origin shifts the desktop's bounding box so that its left edge lands on the scale's base
 * and its top on row 25. LayoutSchematic draws every display, picks the target from the list
 * selection or a picked part, and decides which displays are outlined. JoinCorners then links that
 * target to the tablet area box.
 */
#include "mapping_schematic.h"

#include <algorithm>

#include "part_of_monitor.h"

namespace pzui {
namespace {

constexpr int kSchematicTop = 25;
constexpr int kWideDesktop = 2000;

Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

SchematicScale ScaleOfSchematic(int displayCount, int desktopWidth, int desktopHeight) {
    // One display, or none, always uses divisor 6 and base 270, whatever the desktop size.
    if (displayCount <= 1) return {6, 270};
    const bool wide = desktopWidth > kWideDesktop;
    const bool tall = desktopHeight > kWideDesktop;
    // Example: two displays on a 3840 x 1080 desktop are wide but not tall, giving divisor 11 and
    // base 220.
    const int divisor = wide ? (tall ? 14 : 11) : (tall ? 12 : 9);
    return {divisor, wide ? 220 : 280};
}

Box DrawnBox(const SchematicScale& scale, Spot origin, const Box& desktop) {
    const int s = scale.divisor;
    // Integer division truncates toward zero, so displays to the left of or above the primary
    // display round toward zero too.
    const int left = origin.x + desktop.left / s;
    const int top = origin.y + desktop.top / s;
    return {left, top, left + desktop.Width() / s, top + desktop.Height() / s};
}

SchematicLayout LayoutSchematic(const DisplayTable& table, const TargetChoice& choice) {
    SchematicLayout layout{};
    const Box& box = table.Bounds();
    layout.scale = ScaleOfSchematic(table.Count(), box.Width(), box.Height());
    const int s = layout.scale.divisor;
    // Subtracting box.left / s puts the bounding box's left edge at scale.base; bounds starting at
    // -1920 with divisor 9 give origin.x = 280 + 213 = 493.
    layout.origin = {layout.scale.base - box.left / s, kSchematicTop - box.top / s};
    layout.drawnCount = table.Count();
    for (int i = 0; i < table.Count(); ++i) {
        layout.drawn[i] = DrawnBox(layout.scale, layout.origin, table.Row(i).desktop);
        // Before any selection is applied, the target grows into the union of all drawn displays,
        // which is the whole desktop.
        layout.target = i == 0 ? layout.drawn[0] : Union(layout.target, layout.drawn[i]);
    }
    // With no displays the target and the outline count stay zero from the value-initialised
    // layout.
    if (table.Count() == 0) return layout;

    const int selection = ValidSelection(table, choice.selection);
    // Selection n (1-based, 0 being "Full Display") takes drawn[n - 1].
    if (selection >= 1) layout.target = layout.drawn[selection - 1];
    // A picked part replaces the target: it is placed in desktop pixels through PartRow's row,
    // then scaled with the same divisor and origin as the displays.
    if (choice.areaMode == 1 && choice.screenArea != nullptr) {
        const Box part = PartInDesktop(table, PartRow(table, selection), choice.screenArea);
        layout.target = {layout.origin.x + part.left / s, layout.origin.y + part.top / s,
                         layout.origin.x + part.right / s, layout.origin.y + part.bottom / s};
        layout.partOutlined = true;
    }
    if (selection >= 1) {
        layout.outlinedRows[0] = selection - 1;
        layout.outlinedCount = 1;
    } else {
        for (int i = 0; i < table.Count(); ++i) layout.outlinedRows[i] = i;
        layout.outlinedCount = table.Count();
    }
    return layout;
}

ConnectionLines JoinCorners(const Box& target, const Box& tabletArea) {
    const Box& a = target;
    const Box& b = tabletArea;
    return {{{{a.left, a.top}, {b.left, b.top}},
             {{a.right, a.top}, {b.right, b.top}},
             {{a.right, a.bottom}, {b.right, b.bottom}},
             {{a.left, a.bottom}, {b.left, b.bottom}}}};
}

}  // namespace pzui
