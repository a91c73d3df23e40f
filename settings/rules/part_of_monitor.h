// "Part of Monitor": the display the picker overlay covers, the two picked points turned into a
// desktop-normalised screen area through that display's row, and such an area turned back into desktop
// pixels for the schematic. One row serves all three, so that the outline shows what was picked.
#pragma once

#include <cstdint>

#include "display_table.h"

namespace pzui {

// The row a part of a display is picked on and converted through: display n's for selection n, the first
// primary display's for "Full Display" (the display the overlay then covers). -1 without displays.
int PartRow(const DisplayTable& table, int selection);

// The overlay's result: two points relative to the top-left of the display it covered, (-1, -1) when the
// user ended it without two clicks.
struct PickedPoints {
    Spot first;
    Spot second;
};

// Equal x or equal y, or no second click: no area was picked.
bool IsAreaPicked(const PickedPoints& points);

// The picked points on display `row` in desktop-normalised units (left, top, right, bottom), truncating.
Box PickToNormalised(const DisplayTable& table, int row, const PickedPoints& points);

// A normalised screen area placed on display `row` in desktop pixels: its left and top through the row,
// its width and height through the whole desktop.
Box PartInDesktop(const DisplayTable& table, int row, const int32_t screenArea[4]);

// A valid pick taken: AreaMode 1 and ScreenArea in the working copy, the record (none: left out) and the
// row's part rectangle. False, with nothing changed, when no area was picked: the page goes back to
// "Select Monitor".
bool TakePickedPart(DisplayTable& table, int selection, const PickedPoints& points, pz::MappingSettings& working,
                    pz::SettingsRecord* record);

}  // namespace pzui
