// What the mapping page writes to the settings record for the display it targets: at page start, on a
// change of the display list or the "Select Monitor" radio, on Save, and what Cancel restores.
#pragma once

#include <cstdint>

#include "display_table.h"

namespace pzui {

// The page's window while "Manual Setting" picks with the pen, 0 when it stops: the service posts raw pen
// positions to this window.
void AnnouncePickingWindow(pz::SettingsRecord& record, uint32_t window);

// The page's state at its start: the list selection, the radio value and the working copy of the
// record's MappingSettings group, with the copy that Cancel writes back.
struct PageStart {
    int selection;
    int areaMode;
    pz::MappingSettings working;
    pz::SettingsRecord restore;
};

// Reads the record (none: "Display 1" and "Select Monitor", nothing to restore). A record holding a single
// display is set to "Full Display" first. The working copy's tablet area is the one the page starts from
// (StartingArea).
PageStart StartPage(pz::SettingsRecord* record);

// A new list selection, or a click on "Select Monitor": SelectedMonitor, TargetIsPrimary and MonitorRect
// of the working copy for the (valid) selection; with a record, AreaMode and then the whole working copy
// written to it.
void SelectDisplay(const DisplayTable& table, int selection, int areaMode, pz::MappingSettings& working,
                   pz::SettingsRecord* record);

// Save: the working copy completed for the selection and radio value, and, with a record, written together
// with the target display's rectangle in ScreenLeft..ScreenBottom; the page's window no longer takes raw
// pen positions.
void SaveMapping(const DisplayTable& table, int selection, int areaMode, pz::MappingSettings& working,
                 pz::SettingsRecord* record);

// Cancel: the record's fields as they were at page start, with the page's window no longer taking raw pen
// positions.
void CancelMapping(const PageStart& start, pz::SettingsRecord* record);

// The pixel size the "Resolution" label shows at page start, from the stored choice.
struct PixelSize {
    int width;
    int height;
    bool operator==(const PixelSize& o) const { return width == o.width && height == o.height; }
};

PixelSize ResolutionAtStart(const DisplayTable& table, const pz::MappingSettings& stored);

// The size of the selected display, or of the whole desktop for "Full Display": the "Resolution" label
// after a selection, and the proportions "Auto Setting" follows.
PixelSize TargetSize(const DisplayTable& table, int selection);

}  // namespace pzui
