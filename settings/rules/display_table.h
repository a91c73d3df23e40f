// The displays attached to the desktop as the mapping page sees them: at most kDisplayRows rows, each
// display's place in virtual-desktop pixels and in desktop-normalised units (0..65535 across the bounding
// box of all displays). The page's schematic, its labels and everything it writes to the settings record
// are worked out from this table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "records.h"
#include "skin_geometry.h"

namespace pzui {

// Displays beyond these are left out: the table has no room for them, and the list on the page shows at
// most kListedDisplays of them after its "Full Display" item.
constexpr int kDisplayRows = 10;
constexpr int kListedDisplays = 9;

// One display attached to the desktop, as the enumeration reports it.
struct AttachedDisplay {
    int left;
    int top;
    int width;
    int height;
    bool primary;
};

struct DisplayRow {
    int index;
    Box desktop;     // virtual-desktop pixels
    Box normalised;  // the desktop rectangle in 0..65535 of the bounding box
    Box part;        // the part of this display picked with "Part of Monitor", normalised
    bool primary;
};

class DisplayTable {
  public:
    // Adds a row for the display; false, with the table unchanged, when all rows are taken.
    bool Add(const AttachedDisplay& display);

    int Count() const { return count_; }
    // Row `i` (0 <= i < Count()).
    const DisplayRow& Row(int i) const { return rows_[i]; }
    DisplayRow& Row(int i) { return rows_[i]; }

    // The smallest left and top and the largest right and bottom over the rows; empty without rows.
    const Box& Bounds() const { return bounds_; }

    // The first row whose display is the primary monitor; row 0 when none is (or -1 without rows).
    int PrimaryRow() const;

  private:
    void Normalise();

    DisplayRow rows_[kDisplayRows] = {};
    int count_ = 0;
    Box bounds_;
};

// The table of an enumeration: the first kDisplayRows displays of the list, in its order.
DisplayTable BuildDisplayTable(const AttachedDisplay* displays, size_t count);

// `v` (pixels) on the 0..65535 scale of [low, low + extent); 0 for an empty extent.
int NormaliseToDesktop(int v, int low, int extent);

// The selection of the display list ("Full Display" 0, display n as n) made valid for the table: one that
// names no listed display (a stored choice from another layout, or no selection at all) is "Full Display".
int ValidSelection(const DisplayTable& table, int selection);

// The row of a selection: display n's row for n >= 1, row 0 for "Full Display".
int RowOfSelection(int selection);

// A rectangle into a record's four fields (left, top, right, bottom).
void StoreBox(const Box& box, int32_t out[4]);

// What every drawing of the schematic records: the display count and the desktop size in the working copy,
// the bounding box in the record's DesktopLeft..DesktopBottom (none without a record).
void RecordDesktop(const DisplayTable& table, pz::MappingSettings& working, pz::SettingsRecord* record);

}  // namespace pzui
