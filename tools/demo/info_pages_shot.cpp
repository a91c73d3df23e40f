// Pictures of the settings program's About page and of the page "Key Setting" shows for a tablet without
// keys: plugs a simulated tablet without keys, opens the installed PzTablet.exe, shows each page, saves a
// picture of the window into the folder of argument 1 (about-page.bmp, no-keypad-page.bmp) and closes the
// program with Cancel.
#include <windows.h>

#include <cstdio>
#include <string>

#include "info_page_ids.h"
#include "live_tablet.h"
#include "main_window_ids.h"
#include "settings_program_rig.h"

using namespace settingstest;

namespace {

constexpr uint16_t kTabletWithoutKeys = 0x8001;

POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// Shows the page of navigation button `navId`, lets it paint and pictures the main window with it.
bool ShowAndPicture(const SettingsProgram& program, int navId, const std::wstring& path) {
    ClickAt(CentreOf(program.Item(navId)));
    PointerAt({1, 1});
    Sleep(1000);
    return SaveWindowPicture(program.Window(), path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: info-pages-shot FOLDER\n");
        return 2;
    }
    LiveTablet tablet(kTabletWithoutKeys, 8);
    if (!tablet.Plugged() || !tablet.Send(kLeft, 0, 0, 0)) return 1;  // waits for the service
    char directory[MAX_PATH];
    GetSystemDirectoryA(directory, MAX_PATH);
    SettingsProgram program(directory);
    if (program.WaitForWindow(20000) == nullptr) {
        std::fprintf(stderr, "info-pages-shot: the settings program did not open\n");
        return 1;
    }
    wchar_t folder[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, argv[1], -1, folder, MAX_PATH);
    const bool about = ShowAndPicture(program, IDC_NAV_ABOUT, std::wstring(folder) + L"\\about-page.bmp");
    const bool noKeypad = ShowAndPicture(program, IDC_NAV_KEYS, std::wstring(folder) + L"\\no-keypad-page.bmp");
    std::printf("about=%s no_keypad=%s\n", about ? "saved" : "none", noKeypad ? "saved" : "none");
    program.Click(IDC_CANCEL);
    return program.WaitForExit(5000) == 0 && about && noKeypad ? 0 : 1;
}
