/*
 * Test helpers for the tray program: they build program folders, swap a file in the system
 * directory, create the named settings block, start PzTabTray.exe and find its window, ask the
 * shell about its tray icon and send real mouse and keyboard input. A test keeps a SystemFile,
 * SettingsBlock or TrayProgram alive for as long as the swapped file, the block or the child
 * process must exist. The destructors put things back: they restore the saved file, close the
 * mapping handle and close the program. The icon helpers need only the owner window that
 * WaitForWindow returns.
 */
#include "tray_rig.h"

#include <shellapi.h>

#include <fstream>
#include <sstream>

#include "object_names.h"
#include "ui_kit.h"

namespace traytest {
namespace {

// Appended to a system file's path to keep the file it displaces until the destructor moves it
// back.
constexpr char kSavedSuffix[] = ".pztest-saved";

std::string StandInLogPath() {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + "program_stand_in.log";
}

// Passed to MatchTrayWindow through the EnumWindows parameter; found stays null when no window
// matches.
struct WindowSearch {
    DWORD processId;
    HWND found;
};

// Windows of other processes or with other captions continue the enumeration; returning FALSE on
// the first match stops it.
BOOL CALLBACK MatchTrayWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char caption[32] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (owner != search->processId || lstrcmpA(caption, pz::kTrayWindowCaption) != 0) return TRUE;
    search->found = window;
    return FALSE;
}

// Only the owner window and kTrayIconId identify the icon; uFlags is zero, so NIM_MODIFY with this
// data changes nothing.
NOTIFYICONDATAW IconOf(HWND owner) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner;
    data.uID = kTrayIconId;
    return data;
}

// Without MOUSEEVENTF_MOVE the event acts where the pointer already is; the 30 ms pump lets the
// target handle it before the next event.
void SendMouseButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
    uikit::Pump(30);
}

}  // namespace

// A failure to create an existing folder is ignored, so a folder can be reused. Both probe library
// names are deleted first so that one left by an earlier test cannot remain; a null name leaves
// the folder with no probe library at all.
std::string PrepareFolder(const char* folder, const char* program, const char* probeLibraryName) {
    const std::string path = simtest::ProgramPath(folder);
    CreateDirectoryA(path.c_str(), nullptr);
    CopyFileA(simtest::ProgramPath(program).c_str(), (path + "\\" + program).c_str(), FALSE);
    for (const char* name : {"KtUsbChk.dll", "KtUsbChk32.dll"}) DeleteFileA((path + "\\" + name).c_str());
    if (probeLibraryName != nullptr)
        CopyFileA(simtest::ProgramPath("KtUsbChk-sim.dll").c_str(), (path + "\\" + probeLibraryName).c_str(), FALSE);
    return path;
}

// The original is moved aside before the copy; saved_ records whether there was one to restore,
// and Placed reports whether the copy succeeded.
SystemFile::SystemFile(const char* name, const std::string& source) {
    char directory[MAX_PATH];
    GetSystemDirectoryA(directory, MAX_PATH);
    path_ = std::string(directory) + "\\" + name;
    saved_ = MoveFileExA(path_.c_str(), (path_ + kSavedSuffix).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    placed_ = CopyFileA(source.c_str(), path_.c_str(), FALSE) != 0;
}

// The replacement is deleted even when placing failed, and only a file that was actually moved
// aside is moved back.
SystemFile::~SystemFile() {
    DeleteFileA(path_.c_str());
    if (saved_) MoveFileExA((path_ + kSavedSuffix).c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// The mapping is named and backed by the paging file; this test process records itself as the
// server process. The view is unmapped at once, and the handle alone keeps the block alive until
// the destructor closes it.
SettingsBlock::SettingsBlock(uint16_t showTrayIcon) {
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, pz::kControlPanelBlockSize,
                                  pz::kControlPanelBlockName);
    if (mapping_ == nullptr) return;
    if (auto* block = static_cast<pz::ControlPanelBlock*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0))) {
        block->ServerProcessId = GetCurrentProcessId();
        block->Record.ShowTrayIcon = showTrayIcon;
        UnmapViewOfFile(block);
    }
}

SettingsBlock::~SettingsBlock() {
    if (mapping_ != nullptr) CloseHandle(mapping_);
}

// The quotes keep a folder path with spaces as one command-line argument.
TrayProgram::TrayProgram(const std::string& folder) : child_("\"" + folder + "\\PzTabTray.exe\"") {}

// Only a running program is closed, by WM_CLOSE to its window, with up to 5 s for it to exit.
TrayProgram::~TrayProgram() {
    if (child_.Wait(0) != STILL_ACTIVE) return;
    if (HWND window = FindTrayWindow(child_.ProcessId()); window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    child_.Wait(5000);
}

// The last search result is stored for Window(); when the wait times out, it is null.
HWND TrayProgram::WaitForWindow(DWORD timeoutMs) {
    uikit::PumpUntil([&] { return (window_ = FindTrayWindow(child_.ProcessId())) != nullptr; }, timeoutMs);
    return window_;
}

// Process id 0 skips the search and yields null.
HWND FindTrayWindow(DWORD processId) {
    WindowSearch search{processId, nullptr};
    if (processId != 0) EnumWindows(MatchTrayWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The loop runs until no window with the caption is left. Each program gets WM_CLOSE, is
// terminated with code 99 if it has not exited after 5 s, and is then waited for again so its
// window is gone before the next search.
void CloseTrayPrograms() {
    for (HWND tray; (tray = FindWindowA(nullptr, pz::kTrayWindowCaption)) != nullptr;) {
        DWORD processId = 0;
        GetWindowThreadProcessId(tray, &processId);
        HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
        PostMessageA(tray, WM_CLOSE, 0, 0);
        if (process != nullptr && WaitForSingleObject(process, 5000) == WAIT_TIMEOUT) TerminateProcess(process, 99);
        if (process != nullptr) {
            WaitForSingleObject(process, 5000);
            CloseHandle(process);
        }
    }
}

bool IconPresent(HWND owner) {
    // Changing nothing of an icon succeeds only when the shell holds it.
    NOTIFYICONDATAW data = IconOf(owner);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool IconBecomes(HWND owner, bool present, DWORD timeoutMs) {
    return uikit::PumpUntil([&] { return IconPresent(owner) == present; }, timeoutMs);
}

void ForgetIcon(HWND owner) {
    NOTIFYICONDATAW data = IconOf(owner);
    Shell_NotifyIconW(NIM_DELETE, &data);
}

// The last visible child in the tray's window order is taken as the icon.
HWND IconWindow(HWND owner) {
    if (!IconPresent(owner)) return nullptr;
    // Wine shows the icons of a desktop without a system tray of its own in a tray window of its own; ours
    // is the only icon there in these tests.
    HWND tray = FindWindowW(L"__winex11_standalone_tray", nullptr);
    if (tray == nullptr || !IsWindowVisible(tray)) return nullptr;
    HWND found = nullptr;
    for (HWND child = GetWindow(tray, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) found = child;
    return found;
}

// "#32768" is the system class of popup menu windows.
HWND OpenMenu() {
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

void RightClick() {
    SendMouseButton(MOUSEEVENTF_RIGHTDOWN);
    SendMouseButton(MOUSEEVENTF_RIGHTUP);
}

// A key press and its release in one SendInput call, then 50 ms for the menu to react.
void PressEscape() {
    INPUT keys[2]{};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_ESCAPE;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    uikit::Pump(50);
}

// Example: count 4, index 1, height 80 gives top + 80 * 3 / 8 = top + 30, the middle of the second
// 20-pixel band.
void ChooseMenuItem(HWND menu, int index, int count) {
    RECT place;
    GetWindowRect(menu, &place);
    // The items share the menu's height; the middle of one is well inside it.
    const LONG y = place.top + (place.bottom - place.top) * (2 * index + 1) / (2 * count);
    uikit::ClickAt({(place.left + place.right) / 2, y});
}

// When there is no log, the result is empty.
std::string StandInLog() {
    std::ifstream file(StandInLogPath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void ClearStandInLog() {
    DeleteFileA(StandInLogPath().c_str());
}

}  // namespace traytest
