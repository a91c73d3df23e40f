/*
 * Converts between a display's pixels and desktop-normalised units for "Part of Monitor". PartRow
 * picks the display row, PickToNormalised maps the overlay's two clicks into normalised edges, and
 * PartInDesktop maps a stored area back to desktop pixels for the schematic. TakePickedPart writes
 * a valid pick into the table row, the working copy and, when given, the record.
 */
#include "part_of_monitor.h"

#include "tablet_mapping.h"

namespace pzui {
namespace {

// `v` between `low` and `high` carried onto `toLow`..`toHigh`: pixels of a row onto its normalised edges,
// or back.
int Through(int v, int low, int high, int toLow, int toHigh) {
    // A row with zero width or height maps every value to toLow instead of dividing by zero.
    if (high == low) return toLow;
    // The 64-bit product keeps large spans from overflowing; v = 960 in 0..1920 carried onto
    // 0..1000 gives 500.
    return toLow + static_cast<int>(static_cast<int64_t>(v - low) * (toHigh - toLow) / (high - low));
}

int Scaled(int n, int extent) {
    // n runs over 0..kDesktopMax; kDesktopMax itself maps to the full extent.
    return static_cast<int>(static_cast<int64_t>(extent) * n / pz::kDesktopMax);
}

}  // namespace

int PartRow(const DisplayTable& table, int selection) {
    selection = ValidSelection(table, selection);
    return selection >= 1 ? selection - 1 : table.PrimaryRow();
}

bool IsAreaPicked(const PickedPoints& points) {
    return points.second.x != -1 && points.first.x != points.second.x && points.first.y != points.second.y;
}

Box PickToNormalised(const DisplayTable& table, int row, const PickedPoints& points) {
    const DisplayRow& r = table.Row(row);
    const Box& d = r.desktop;
    const Box& n = r.normalised;
    // The points are relative to the display, so the row's desktop left and top make them desktop
    // pixels; the two points are not reordered here.
    const Box picked{d.left + points.first.x, d.top + points.first.y, d.left + points.second.x,
                     d.top + points.second.y};
    return {Through(picked.left, d.left, d.right, n.left, n.right),
            Through(picked.top, d.top, d.bottom, n.top, n.bottom),
            Through(picked.right, d.left, d.right, n.left, n.right),
            Through(picked.bottom, d.top, d.bottom, n.top, n.bottom)};
}

Box PartInDesktop(const DisplayTable& table, int row, const int32_t screenArea[4]) {
    const DisplayRow& r = table.Row(row);
    const Box& d = r.desktop;
    const Box& n = r.normalised;
    const int desktopWidth = table.Bounds().Width();
    const int desktopHeight = table.Bounds().Height();
    // The width is the difference of two truncated values, so it can be one pixel off from scaling
    // the span directly.
    const int width = Scaled(screenArea[2], desktopWidth) - Scaled(screenArea[0], desktopWidth);
    const int height = Scaled(screenArea[3], desktopHeight) - Scaled(screenArea[1], desktopHeight);
    const int left = Through(screenArea[0], n.left, n.right, d.left, d.right);
    const int top = Through(screenArea[1], n.top, n.bottom, d.top, d.bottom);
    return {left, top, left + width, top + height};
}

bool TakePickedPart(DisplayTable& table, int selection, const PickedPoints& points, pz::MappingSettings& working,
                    pz::SettingsRecord* record) {
    const int row = PartRow(table, selection);
    // A row of -1 (no displays) or an incomplete pick returns before anything is written.
    if (row < 0 || !IsAreaPicked(points)) return false;
    const Box part = PickToNormalised(table, row, points);
    // The row's part, the working copy and the record all receive the same box, so the schematic's
    // outline matches the stored area.
    table.Row(row).part = part;
    working.AreaMode = 1;
    StoreBox(part, working.ScreenArea);
    if (record != nullptr) {
        record->Mapping.AreaMode = 1;
        StoreBox(part, record->Mapping.ScreenArea);
    }
    return true;
}

}  // namespace pzui
