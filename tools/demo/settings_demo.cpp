// The settings program's part of the demo: plugs a simulated tablet, opens the installed PzTablet.exe,
// drags the pressure slider, writes a wave with rising pressure into the test area, saves a picture of
// the window (argument 1, a .bmp path); then, with a second picture path, opens the mapping page, has
// "Auto Setting" keep the part of the tablet in the screen's proportions, pictures the page and saves it;
// and closes the program with Save. Prints what it did.
#include <windows.h>

#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "live_tablet.h"
#include "main_window_ids.h"
#include "mapping_page_ids.h"
#include "object_names.h"
#include "settings_program_rig.h"

using namespace settingstest;

namespace {

void Pen(LiveTablet& tablet, uint8_t status, POINT at, unsigned pressure) {
    const POINT point = TabletPointOf(at);
    tablet.Send(status, point.x, point.y, pressure);
    Sleep(12);
}

bool Picture(HWND window, const char* bmpPath) {
    wchar_t path[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, bmpPath, -1, path, MAX_PATH);
    return SaveWindowPicture(window, path);
}

void ClickCentre(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    ClickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
}

// "Mapping", then "Auto Setting": the tablet keeps the part in the screen's proportions. The page is
// pictured and saved. Prints the area chosen.
bool ChooseTabletPart(const SettingsProgram& program, const char* bmpPath) {
    ClickCentre(program.Item(IDC_NAV_MAPPING));
    HWND page = nullptr;
    auto found = [&] {
        const std::vector<HWND> pages = PagesWith(program.ProcessId(), IDC_MAPPING_FRAME);
        page = pages.empty() ? nullptr : pages.front();
        return page != nullptr;
    };
    if (!Eventually(found, 5000)) return false;
    Sleep(500);
    ClickCentre(GetDlgItem(page, IDC_AUTO_SETTING));
    Sleep(800);
    const bool saved = Picture(program.Window(), bmpPath);
    wchar_t scale[64] = L"";
    GetDlgItemTextW(page, IDC_SCALE_LABEL, scale, 64);
    std::printf("mapping_page=%s\nmapping_scale=%ls\n", saved ? "saved" : "none", scale);
    program.Click(IDC_SAVE);
    return Eventually([&] { return !IsWindow(page); }, 8000);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: settings-demo PICTURE.bmp [MAPPING-PICTURE.bmp]\n");
        return 2;
    }
    LiveTablet tablet(0x8201, 8);
    if (!tablet.Plugged() || !tablet.Send(kLeft, 0, 0, 0)) return 1;  // waits for the service
    char directory[MAX_PATH];
    GetSystemDirectoryA(directory, MAX_PATH);
    SettingsProgram program(directory);
    HWND window = program.WaitForWindow(20000);
    if (window == nullptr) {
        std::fprintf(stderr, "settings-demo: the settings program did not open\n");
        return 1;
    }
    HWND slider = program.Item(IDC_PRESSURE_SLIDER);
    RECT thumb;
    GetWindowRect(GetWindow(slider, GW_CHILD), &thumb);
    const POINT from{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    Drag(from, {from.x + 50, from.y});
    std::printf("pressure_level=%d\n", static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0)));

    const RECT area = ClientOnScreen(program.Item(IDC_TEST_AREA));
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    auto wave = [&](int i) {
        return POINT{area.left + 15 + (width - 30) * i / 60,
                     area.top + height / 2 + static_cast<int>(height / 4 * std::sin(i / 6.0))};
    };
    for (int i = 0; i < 8; ++i) Pen(tablet, kHover, wave(0), 0);
    for (int i = 0; i <= 60; ++i) Pen(tablet, kTip, wave(i), 80 + 940 * i / 60);
    for (int i = 0; i < 4; ++i) Pen(tablet, kHover, wave(60), 0);
    Pen(tablet, kLeft, {0, 0}, 0);
    Sleep(500);

    std::printf("picture=%s\n", Picture(window, argv[1]) ? "saved" : "none");
    if (argc > 2 && !ChooseTabletPart(program, argv[2]))
        std::fprintf(stderr, "settings-demo: the mapping page did not save\n");
    program.Click(IDC_SAVE);
    return program.WaitForExit(5000) == 0 ? 0 : 1;
}
