#include "tray_notification.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

#include "object_names.h"

namespace pzui {

void NotifyTrayProgram(bool showIcon) {
    if (showIcon) {
        char directory[MAX_PATH] = "";
        GetSystemDirectoryA(directory, MAX_PATH);
        const std::string program = std::string(directory) + "\\PzTabTray.exe";
        ShellExecuteA(nullptr, "open", program.c_str(), "", nullptr, SW_SHOW);
    }
    if (HWND tray = FindWindowA(nullptr, pz::kTrayWindowCaption); tray != nullptr)
        PostMessageA(tray, pz::kMsgSettingsToTrayIcon, showIcon ? 1 : 0, 0);
}

}  // namespace pzui
