// The tray icon's menu: which clicks on the icon open it, what its commands do, and its texts.
#pragma once

#include <cstdint>

#include "ui_language.h"

namespace pztray {

// The shell's notification messages (the mouse message in lParam of the icon's callback).
constexpr uint32_t kMouseLeftDoubleClick = 0x203;  // WM_LBUTTONDBLCLK
constexpr uint32_t kMouseRightDown = 0x204;        // WM_RBUTTONDOWN

// A double click or a right-button press opens the menu; a single left click and the rest do nothing.
bool OpensMenu(uint32_t mouseMessage);

enum class TrayMenuAction { kNone, kOptions, kExit };

TrayMenuAction MenuActionFor(uint32_t commandId);

// "Options" opens the Control Panel applet, which starts the settings program.
constexpr char kOptionsCommandLine[] = "\"control.exe\" PzTablet.cpl";

// "Exit" also closes the settings program: its mapping page's area picker and its main window.
constexpr const char* kWindowsClosedOnExit[] = {"Active Area Setting", "Pz Tablet"};

// The texts of the tray icon: its tip and the menu items, in UTF-8.
struct TrayTexts {
    const char* tip;
    const char* options;
    const char* exit;
};

TrayTexts TextsFor(pzui::UiLanguage language);

}  // namespace pztray
