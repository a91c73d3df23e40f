/*
 * Starts the tray program only when the icon is turned on. Either way it posts the choice (wParam
 * 1 for on, 0 for off) to the tray window, found by its caption.
 */
#include "tray_notification.h"

#include <windows.h>

#include "object_names.h"
#include "system_program.h"

namespace pzui {

void NotifyTrayProgram(bool showIcon) {
    if (showIcon) pz::StartSystemProgram("\\PzTabTray.exe", "");
    if (HWND tray = FindWindowA(nullptr, pz::kTrayWindowCaption); tray != nullptr)
        PostMessageA(tray, pz::kMsgSettingsToTrayIcon, showIcon ? 1 : 0, 0);
}

}  // namespace pzui
