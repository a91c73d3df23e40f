// The service's side of the settings link: the ControlPanelBlock that the settings and tray programs open,
// filled once from "\PzTablet.cfg" at the start of a run and read live on every pen report.
#pragma once

#include <windows.h>

#include <string>

#include "records.h"

namespace pz {

enum class SettingsLoad {
    FromFile,  // the block holds the settings of the file
    Defaults,  // the file is missing or cannot be read: the block holds the built-in defaults
    NoBlock,   // the block could not be created
};

// Creates and maps the block, records this process in it and loads the settings file of the system
// directory. A missing or unreadable file leaves the pen working with the defaults (whole tablet, linear
// pressure). The block stays mapped until CloseSettingsLink.
SettingsLoad OpenSettingsLink();

// The same with the settings file at `settingsPath`.
SettingsLoad OpenSettingsLinkFrom(const char* settingsPath);

// "\PzTablet.cfg" in the system directory, the file the settings link loads and the saver writes.
std::string SettingsFilePath();

// Unmaps the block and closes the mapping, each only if it exists.
void CloseSettingsLink();

// The mapped block, or nullptr while there is none (readers then use their built-in defaults).
ControlPanelBlock* SettingsView();

}  // namespace pz
