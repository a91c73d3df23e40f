// A picture of the tray program's icon with its menu open, for the screenshots: plugs a simulated tablet,
// asks for the icon through the settings block, starts PzTabTray.exe, double-clicks its icon with real
// input and saves the screen around the icon and the menu to argument 1 (a .bmp path).
#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "live_tablet.h"
#include "tray_rig.h"
#include "ui_kit.h"

using namespace traytest;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tray-menu-shot PICTURE.bmp\n");
        return 2;
    }
    SettingsBlock block(1);
    settingstest::LiveTablet tablet(0x8201, 8);
    TrayProgram tray(PrepareFolder("tray_program", "PzTabTray.exe"));
    HWND window = tray.WaitForWindow();
    HWND icon = window != nullptr && IconBecomes(window, true) ? IconWindow(window) : nullptr;
    if (icon == nullptr) {
        std::fprintf(stderr, "tray-menu-shot: no tray icon to click\n");
        return 1;
    }
    const POINT at = uikit::ScreenCentre(icon);
    uikit::ClickAt(at);
    uikit::ClickAt(at);
    HWND menu = nullptr;
    if (!uikit::PumpUntil([&] { return (menu = OpenMenu()) != nullptr; }, 3000)) {
        std::fprintf(stderr, "tray-menu-shot: the menu did not open\n");
        return 1;
    }
    uikit::Pump(300);
    RECT shown, place;
    GetWindowRect(GetAncestor(icon, GA_ROOT), &shown);
    GetWindowRect(menu, &place);
    UnionRect(&shown, &shown, &place);
    InflateRect(&shown, 12, 12);
    shown.left = std::max(shown.left, 0L);
    shown.top = std::max(shown.top, 0L);
    wchar_t path[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, argv[1], -1, path, MAX_PATH);
    const bool saved = uikit::CaptureScreen(shown).SaveBmp(path);
    PressEscape();
    std::printf("picture=%s\n", saved ? "saved" : "none");
    return saved ? 0 : 1;
}
