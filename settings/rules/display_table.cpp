/*
 * Builds the display table one display at a time. Each Add fills the next row and then recomputes
 * the bounding box and every row's normalised rectangle, so the table is consistent after each
 * call. The free functions validate a list selection, turn it into a row and copy the bounds into
 * the settings.
 */
#include "display_table.h"

#include <algorithm>

#include "tablet_mapping.h"

namespace pzui {

bool DisplayTable::Add(const AttachedDisplay& display) {
    if (count_ >= kDisplayRows) return false;
    DisplayRow& row = rows_[count_];
    // Clears the row first, so its part box starts empty.
    row = DisplayRow{};
    row.index = count_;
    // Right and bottom lie one past the last pixel: a 1920-wide display at left 0 gets right 1920.
    row.desktop = {display.left, display.top, display.left + display.width, display.top + display.height};
    row.primary = display.primary;
    ++count_;
    Normalise();
    return true;
}

int DisplayTable::PrimaryRow() const {
    for (int i = 0; i < count_; ++i) {
        if (rows_[i].primary) return i;
    }
    return count_ > 0 ? 0 : -1;
}

void DisplayTable::Normalise() {
    // Needs at least one row; Add ensures this by counting the new row before it calls Normalise.
    bounds_ = rows_[0].desktop;
    for (int i = 1; i < count_; ++i) {
        const Box& d = rows_[i].desktop;
        bounds_ = {std::min(bounds_.left, d.left), std::min(bounds_.top, d.top), std::max(bounds_.right, d.right),
                   std::max(bounds_.bottom, d.bottom)};
    }
    for (int i = 0; i < count_; ++i) {
        const Box& d = rows_[i].desktop;
        // Example: 1920x1080 displays at 0,0 and at 1920,0 give bounds 0..3840 by 0..1080. The
        // second display's left then normalises to 1920 * pz::kDesktopMax / 3840, half the scale.
        rows_[i].normalised = {NormaliseToDesktop(d.left, bounds_.left, bounds_.Width()),
                               NormaliseToDesktop(d.top, bounds_.top, bounds_.Height()),
                               NormaliseToDesktop(d.right, bounds_.left, bounds_.Width()),
                               NormaliseToDesktop(d.bottom, bounds_.top, bounds_.Height())};
    }
}

DisplayTable BuildDisplayTable(const AttachedDisplay* displays, size_t count) {
    DisplayTable table;
    // Stops at the first display that Add refuses, so every display past kDisplayRows is dropped
    // and the rest keep their list order.
    for (size_t i = 0; i < count && table.Add(displays[i]); ++i) {
    }
    return table;
}

int NormaliseToDesktop(int v, int low, int extent) {
    if (extent <= 0) return 0;
    // The product is computed in 64 bits because a pixel offset times the scale can exceed the
    // 32-bit range.
    return static_cast<int>(static_cast<int64_t>(v - low) * pz::kDesktopMax / extent);
}

int ValidSelection(const DisplayTable& table, int selection) {
    // With fewer than two displays only Full Display (0) passes. With three displays, selections
    // 0..3 pass and 4 becomes 0.
    const int listed = table.Count() < 2 ? 0 : std::min(table.Count(), kListedDisplays);
    return selection >= 0 && selection <= listed ? selection : 0;
}

int RowOfSelection(int selection) {
    return selection >= 1 ? selection - 1 : 0;
}

void StoreBox(const Box& box, int32_t out[4]) {
    out[0] = box.left;
    out[1] = box.top;
    out[2] = box.right;
    out[3] = box.bottom;
}

void RecordDesktop(const DisplayTable& table, pz::MappingSettings& working, pz::SettingsRecord* record) {
    const Box& box = table.Bounds();
    working.MonitorCount = table.Count();
    working.DesktopWidth = box.Width();
    working.DesktopHeight = box.Height();
    // Without a record, only the working copy changes.
    if (record == nullptr) return;
    record->DesktopLeft = static_cast<int16_t>(box.left);
    record->DesktopRight = static_cast<int16_t>(box.right);
    record->DesktopTop = static_cast<int16_t>(box.top);
    record->DesktopBottom = static_cast<int16_t>(box.bottom);
}

}  // namespace pzui
