#include "tray_notification.h"

#include <windows.h>

#include <string>

#include "object_names.h"

namespace pzui {
namespace {

using ShellExecuteProc = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

// The shell library is loaded only when the tray program is to be started: most starts of the settings
// program never need it, and it would add its load to every start. It stays loaded afterwards, as an
// import would.
void OpenProgram(const std::string& path) {
    HMODULE shell = LoadLibraryA("shell32.dll");
    if (shell == nullptr) return;
    auto execute = reinterpret_cast<ShellExecuteProc>(reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteA")));
    if (execute != nullptr) execute(nullptr, "open", path.c_str(), "", nullptr, SW_SHOW);
}

}  // namespace

void NotifyTrayProgram(bool showIcon) {
    if (showIcon) {
        char directory[MAX_PATH] = "";
        GetSystemDirectoryA(directory, MAX_PATH);
        OpenProgram(std::string(directory) + "\\PzTabTray.exe");
    }
    if (HWND tray = FindWindowA(nullptr, pz::kTrayWindowCaption); tray != nullptr)
        PostMessageA(tray, pz::kMsgSettingsToTrayIcon, showIcon ? 1 : 0, 0);
}

}  // namespace pzui
