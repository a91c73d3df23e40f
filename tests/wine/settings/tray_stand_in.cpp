// Stands in for the tray program: one hidden window captioned "PzTabletTrayService" that appends the
// wParam of every icon message (0x8517) to "%TEMP%\tray_stand_in.log". A second copy ends at once, as the
// tray program does.
#include <windows.h>

#include <cstdio>
#include <string>

#include "object_names.h"

namespace {

std::string LogPath() {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + "tray_stand_in.log";
}

LRESULT CALLBACK TrayWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == pz::kMsgSettingsToTrayIcon) {
        if (FILE* log = std::fopen(LogPath().c_str(), "a"); log != nullptr) {
            std::fprintf(log, "%u\n", static_cast<unsigned>(wParam));
            std::fclose(log);
        }
        return 0;
    }
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (FindWindowA(nullptr, pz::kTrayWindowCaption) != nullptr) return 0;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = TrayWindow;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "TrayStandIn";
    RegisterClassA(&windowClass);
    CreateWindowExA(0, windowClass.lpszClassName, pz::kTrayWindowCaption, WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                    instance, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
