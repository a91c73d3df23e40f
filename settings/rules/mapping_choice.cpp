/*
 * Moves the mapping page's display choice between the settings record and a working copy of its
 * MappingSettings group. StartPage takes the working copy and a full snapshot of the record.
 * SelectDisplay and SaveMapping fill the copy from a DisplayTable row and write it back, and
 * CancelMapping writes the snapshot back. Save and Cancel both set the picking window to 0.
 */
#include "mapping_choice.h"

#include <cstring>

#include "tablet_area.h"

namespace pzui {
namespace {

PixelSize SizeOf(const Box& box) {
    return {box.Width(), box.Height()};
}

}  // namespace

void AnnouncePickingWindow(pz::SettingsRecord& record, uint32_t window) {
    record.ManualAreaWindow = window;
    record.PositionWindow = window;
}

PageStart StartPage(pz::SettingsRecord* record) {
    PageStart start{};
    // Without a record the page starts on selection 1, with every other field zeroed.
    if (record == nullptr) {
        start.selection = 1;
        return start;
    }
    if (record->Mapping.MonitorCount == 1) record->Mapping.SelectedMonitor = 0;
    start.selection = record->Mapping.SelectedMonitor;
    start.areaMode = record->Mapping.AreaMode;
    start.working = record->Mapping;
    StoreArea(StartingArea(*record), start.working, nullptr);
    // The snapshot is taken after the single-display reset, so for such a record Cancel keeps
    // SelectedMonitor at 0.
    std::memcpy(&start.restore, record, sizeof start.restore);
    return start;
}

void SelectDisplay(const DisplayTable& table, int selection, int areaMode, pz::MappingSettings& working,
                   pz::SettingsRecord* record) {
    if (table.Count() == 0) return;
    selection = ValidSelection(table, selection);
    working.SelectedMonitor = selection;
    const DisplayRow& row = table.Row(RowOfSelection(selection));
    // A chosen display takes its row's primary flag; selection 0 counts as primary only when the
    // table holds at most one display.
    working.TargetIsPrimary = selection >= 1 ? row.primary : table.Count() <= 1;
    StoreBox(row.normalised, working.MonitorRect);
    // Without a record only the working copy changes, and its AreaMode is left as it was.
    if (record == nullptr) return;
    working.AreaMode = areaMode;
    record->Mapping = working;
}

void SaveMapping(const DisplayTable& table, int selection, int areaMode, pz::MappingSettings& working,
                 pz::SettingsRecord* record) {
    if (table.Count() > 0) {
        selection = ValidSelection(table, selection);
        working.SelectedMonitor = selection;
        working.AreaMode = areaMode;
        const bool single = working.MonitorCount == 1;
        const DisplayRow& row = table.Row(single ? 0 : RowOfSelection(selection));
        // A single display always targets the primary; selection 0 never does.
        working.TargetIsPrimary = single ? 1 : selection == 0 ? 0 : row.primary;
        StoreBox(row.normalised, working.MonitorRect);
        // In area mode 0 the screen area is set to the display's whole normalised rectangle.
        if (areaMode == 0) StoreBox(row.normalised, working.ScreenArea);
    }
    if (record == nullptr) return;
    record->Mapping = working;
    AnnouncePickingWindow(*record, 0);
    if (table.Count() == 0) return;
    const bool chosenDisplay = working.MonitorCount > 1 && selection >= 1;
    // With several displays, selection n reads row n−1 (selection 2 reads row 1); otherwise row
    // 0's desktop rectangle is stored, each edge as 16 bits.
    const Box& screen = table.Row(chosenDisplay ? selection - 1 : 0).desktop;
    record->ScreenLeft = static_cast<int16_t>(screen.left);
    record->ScreenTop = static_cast<int16_t>(screen.top);
    record->ScreenRight = static_cast<int16_t>(screen.right);
    record->ScreenBottom = static_cast<int16_t>(screen.bottom);
}

void CancelMapping(const PageStart& start, pz::SettingsRecord* record) {
    if (record == nullptr) return;
    std::memcpy(record, &start.restore, sizeof start.restore);
    AnnouncePickingWindow(*record, 0);
}

PixelSize ResolutionAtStart(const DisplayTable& table, const pz::MappingSettings& stored) {
    if (stored.MonitorCount > 1 && table.Count() > 0) {
        // A SelectedMonitor of 2 or more reads row n−1, and anything lower reads row 0; a row past
        // the end of the table falls back to the whole desktop's bounds.
        const int row = stored.SelectedMonitor > 1 ? stored.SelectedMonitor - 1 : 0;
        if (row < table.Count()) return SizeOf(table.Row(row).desktop);
    }
    return SizeOf(table.Bounds());
}

PixelSize TargetSize(const DisplayTable& table, int selection) {
    selection = ValidSelection(table, selection);
    // Selection 0, or a table of at most one display, gives the whole desktop; otherwise row
    // selection−1 is used.
    if (table.Count() > 1 && selection != 0) return SizeOf(table.Row(selection - 1).desktop);
    return SizeOf(table.Bounds());
}

}  // namespace pzui
