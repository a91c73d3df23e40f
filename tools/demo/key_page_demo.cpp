// The key pages' part of the demo: plugs a simulated tablet with its keypad, opens the installed
// PzTablet.exe on "Key Setting", presses Ctrl, Shift and Z on key 2's box, saves, and presses the
// tablet's key 2 while a keyboard hook watches what the key service sends. Prints what it did.
//
// usage: key-page-demo PICTURE.bmp        the page with the combination assigned, pictured
//        key-page-demo --shots FOLDER four|eight
//                                         pictures of a layout's page (and the launch dialog), nothing saved
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>

#include "key_page_ids.h"
#include "key_test_support.h"
#include "live_keypad.h"
#include "live_tablet.h"
#include "main_window_ids.h"
#include "process_windows.h"
#include "settings_program_rig.h"

using namespace settingstest;

namespace {

constexpr uint16_t kFourKeyTablet = 0x8201;
constexpr uint16_t kEightKeyTablet = 0x8501;

std::wstring WidePath(const char* path) {
    wchar_t wide[MAX_PATH] = L"";
    MultiByteToWideChar(CP_ACP, 0, path, -1, wide, MAX_PATH);
    return wide;
}

POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// A visible top-level window of the process with control `controlId`.
HWND WaitForWindowWith(DWORD processId, int controlId) {
    return WaitForProcessWindow(processId, [&](HWND window) { return GetDlgItem(window, controlId) != nullptr; });
}

// A picture of the window once it and the windows over it are painted.
bool Picture(HWND window, const std::wstring& path) {
    Eventually([&] { return Painted(window); }, 3000);
    Sleep(300);
    return SaveWindowPicture(window, path);
}

// The installed settings program; null when it did not open.
std::unique_ptr<SettingsProgram> OpenSettings() {
    char directory[MAX_PATH];
    GetSystemDirectoryA(directory, MAX_PATH);
    auto program = std::make_unique<SettingsProgram>(directory);
    if (program->WaitForWindow(20000) == nullptr) return nullptr;
    return program;
}

// The key page comes only once the key host (started by the installer) has made its block.
HWND OpenKeyPage(const SettingsProgram& program) {
    Eventually([] { return keytest::KeySetBlockView().record() != nullptr; }, 20000);
    program.Click(IDC_NAV_KEYS);
    return WaitForWindowWith(program.ProcessId(), IDC_KEY_BOX_2);
}

void PressCombination(std::initializer_list<WORD> keys) {
    for (bool up : {false, true}) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const WORD key = up ? keys.begin()[keys.size() - 1 - i] : keys.begin()[i];
            keybd_event(static_cast<BYTE>(key), static_cast<BYTE>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                        up ? KEYEVENTF_KEYUP : 0, 0);
            Sleep(60);
        }
    }
    Sleep(300);
}

// Clicks a key box twice (its list opens and closes): the box has the keyboard focus.
void FocusBox(HWND box) {
    ClickAt(CentreOf(box));
    Sleep(400);
    ClickAt(CentreOf(box));
    Sleep(400);
}

int Stopped(const char* where) {
    std::printf("stopped_at=%s\n", where);
    return 1;
}

// Pictures of one layout's page; the four-key one with the launch dialog over it.
int Shots(const std::string& folder, bool eightKeys) {
    const auto path = [&](const char* name) { return WidePath((folder + "\\" + name).c_str()); };
    const uint16_t product = eightKeys ? kEightKeyTablet : kFourKeyTablet;
    LiveTablet tablet(product, 8);
    LiveKeypad keypad(product);
    if (!tablet.Send(kLeft, 0, 0, 0)) return Stopped("the tablet");
    std::unique_ptr<SettingsProgram> program = OpenSettings();
    if (!program) return Stopped("the settings program");
    HWND page = OpenKeyPage(*program);
    if (page == nullptr) return Stopped("the key page");
    int pictures = Picture(program->Window(), path(eightKeys ? "key-page-eight.bmp" : "key-page-four.bmp"));
    if (!eightKeys) {
        // The launch dialog, opened by choosing item 4 of key 3's box.
        HWND box = GetDlgItem(page, IDC_KEY_BOX_3);
        SendMessageW(box, CB_SETCURSEL, 4, 0);
        SendMessageW(page, WM_COMMAND, MAKEWPARAM(IDC_KEY_BOX_3, CBN_SELENDOK), reinterpret_cast<LPARAM>(box));
        HWND dialog = WaitForProcessWindow(program->ProcessId(), [](HWND window) {
            wchar_t name[16] = L"";
            GetClassNameW(GetDlgItem(window, IDC_LAUNCH_PATH), name, 16);
            return _wcsicmp(name, L"Edit") == 0;  // key box 4 of the page has the same number
        });
        if (dialog == nullptr) return Stopped("the launch dialog");
        SetDlgItemTextW(dialog, IDC_LAUNCH_PATH, L"C:\\Program Files\\Paint\\paint.exe");
        SetDlgItemTextW(dialog, IDC_LAUNCH_PARAMS, L"/new");
        pictures += Picture(page, path("launch-dialog.bmp"));
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        Sleep(500);
    }
    program->Click(IDC_CANCEL);  // the page
    program->Click(IDC_CANCEL);  // the program
    program->WaitForExit(5000);
    std::printf("key_page_pictures=%d\n", pictures);
    return pictures == (eightKeys ? 1 : 2) ? 0 : 1;
}

int AssignAndPress(const char* picture) {
    LiveTablet tablet(kFourKeyTablet, 8);
    LiveKeypad keypad(kFourKeyTablet);
    if (!tablet.Send(kLeft, 0, 0, 0)) return 1;
    std::unique_ptr<SettingsProgram> program = OpenSettings();
    if (!program) {
        std::fprintf(stderr, "key-page-demo: the settings program did not open\n");
        return 1;
    }
    HWND page = OpenKeyPage(*program);
    if (page == nullptr) {
        std::fprintf(stderr, "key-page-demo: no key page (is the key host running?)\n");
        return 1;
    }
    HWND box = GetDlgItem(page, IDC_KEY_BOX_2);
    FocusBox(box);
    PressCombination({VK_CONTROL, VK_SHIFT, 'Z'});
    wchar_t shown[64] = L"";
    SendMessageW(box, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(shown));
    std::printf("key_2_shows=%ls\n", shown);
    std::printf("picture=%s\n", Picture(program->Window(), WidePath(picture)) ? "saved" : "none");
    program->Click(IDC_SAVE);
    Sleep(1500);  // the key host writes the key file
    program->Click(IDC_CANCEL);
    program->WaitForExit(5000);

    simtest::KeyRecorder keys;
    keypad.Press(0, 1);
    Eventually([&] { return keytest::KeyStrokes(keys).size() >= 6; }, 5000);
    std::string strokes;
    for (const std::string& stroke : keytest::KeyStrokes(keys)) strokes += stroke + " ";
    std::printf("tablet_key_2_sends=%s\n", strokes.c_str());
    return keytest::KeyStrokes(keys).size() == 6 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--shots") return Shots(argv[2], std::string(argv[3]) == "eight");
    if (argc == 2) return AssignAndPress(argv[1]);
    std::fprintf(stderr, "usage: key-page-demo PICTURE.bmp | --shots FOLDER four|eight\n");
    return 2;
}
