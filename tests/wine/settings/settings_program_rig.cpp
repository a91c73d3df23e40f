/*
 * Starts the settings program from a folder of its own and watches it from outside: its main
 * window and message boxes are found by enumerating top-level windows of its process, then it is
 * awaited until painted or ended. The file also starts the simulated tablet service and maps its
 * shared settings block, and supplies pointer input, screen pictures and the polling loop
 * Eventually. Window searches pass a small struct through the enumeration's LPARAM and stop at the
 * first match. CollectPages is the exception: it gathers every match.
 */
#include "settings_program_rig.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "object_names.h"
#include "tablet_mapping.h"

namespace settingstest {

// Each variant gets its own folder, so the folder without Wintab32.dll never holds that library
// from the other. CopyFileA with FALSE overwrites copies from an earlier run, and a
// CreateDirectoryA failure on an existing folder is ignored. The probe library is copied under the
// name KtUsbChk.dll.
std::string PrepareProgramFolder(bool withWintab) {
    const std::string folder = simtest::ProgramPath(withWintab ? "settings_program" : "settings_program_no_wintab");
    CreateDirectoryA(folder.c_str(), nullptr);
    CopyFileA(simtest::ProgramPath("PzTablet.exe").c_str(), (folder + "\\PzTablet.exe").c_str(), FALSE);
    CopyFileA(simtest::ProgramPath("KtUsbChk-sim.dll").c_str(), (folder + "\\KtUsbChk.dll").c_str(), FALSE);
    if (withWintab) CopyFileA(simtest::ProgramPath("Wintab32.dll").c_str(), (folder + "\\Wintab32.dll").c_str(), FALSE);
    return folder;
}

namespace {

// This process's environment with `extra` entries added, as a CreateProcess block.
std::vector<char> EnvironmentWith(const std::vector<std::string>& extra) {
    // The extra entries come first, then this process's own, each with its terminator.
    std::vector<char> block;
    for (const std::string& entry : extra) block.insert(block.end(), entry.c_str(), entry.c_str() + entry.size() + 1);
    char* own = GetEnvironmentStringsA();
    for (const char* entry = own; *entry != '\0'; entry += std::strlen(entry) + 1)
        block.insert(block.end(), entry, entry + std::strlen(entry) + 1);
    FreeEnvironmentStringsA(own);
    // The empty string after the last terminator ends the block: {"A=1"} with an own "B=2" gives
    // "A=1\0B=2\0\0".
    block.push_back('\0');
    return block;
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

// How long a person looks at a window that has just appeared before the first click.
constexpr DWORD kReadingPauseMs = 300;

// A message box's text is a static of this id on Windows; older Wine gives it 100.
constexpr int kMessageBoxTextIds[] = {0xFFFF, 100};

// Tries the ids in order and returns the first static found.
HWND MessageBoxTextOf(HWND window) {
    for (int id : kMessageBoxTextIds)
        if (HWND text = GetDlgItem(window, id)) return text;
    return nullptr;
}

bool IsMessageBox(HWND window) {
    return MessageBoxTextOf(window) != nullptr;
}

bool VisibleOf(HWND window, DWORD processId) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    return owner == processId && IsWindowVisible(window);
}

// Message boxes are skipped so that a box captioned "Pz Tablet" is not taken for the main window.
// The caption must match exactly; longer captions are cut at 31 characters and fail the
// comparison.
BOOL CALLBACK MatchMainWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    wchar_t caption[32] = L"";
    GetWindowTextW(window, caption, 32);
    if (!VisibleOf(window, search->processId) || IsMessageBox(window) || wcscmp(caption, L"Pz Tablet") != 0)
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK MatchMessageBox(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    if (!VisibleOf(window, search->processId) || !IsMessageBox(window)) return TRUE;
    search->found = window;
    return FALSE;
}

struct PageSearch {
    DWORD processId;
    int controlId;
    std::vector<HWND> found;
};

// Always returns TRUE so that every matching window is gathered, not only the first.
BOOL CALLBACK CollectPages(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<PageSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && GetDlgItem(window, search->controlId) != nullptr)
        search->found.push_back(window);
    return TRUE;
}

// GetUpdateRect with a null rectangle answers whether the update region is non-empty.
BOOL CALLBACK CountUnpainted(HWND window, LPARAM count) {
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

}  // namespace

// The window itself counts as one, and EnumChildWindows adds every visible descendant still
// waiting for WM_PAINT.
bool Painted(HWND window) {
    int unpainted = GetUpdateRect(window, nullptr, FALSE) ? 1 : 0;
    EnumChildWindows(window, CountUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    return unpainted == 0;
}

SettingsProgram::SettingsProgram(const std::string& folder, const std::vector<std::string>& environment,
                                 const std::string& program) {
    // Quoted so that a folder with spaces stays one path; CreateProcessA needs a writable command
    // line, hence &line[0].
    std::string line = "\"" + folder + "\\" + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::vector<char> block = EnvironmentWith(environment);
    // A null environment makes the child inherit this one. On failure process_ stays null and
    // processId_ stays 0.
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, environment.empty() ? nullptr : block.data(),
                       folder.c_str(), &startup, &process)) {
        // Only the process handle is kept, so the thread handle is closed at once.
        CloseHandle(process.hThread);
        process_ = process.hProcess;
        processId_ = process.dwProcessId;
    }
}

SettingsProgram::~SettingsProgram() {
    if (process_ == nullptr) return;
    // Only a process still running is ended, with exit code 99, and then given up to 10 s to go.
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 10000);
    }
    CloseHandle(process_);
}

HWND SettingsProgram::FindMainWindow() const {
    WindowSearch search{processId_, nullptr};
    EnumWindows(MatchMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND SettingsProgram::MessageBoxWindow() const {
    WindowSearch search{processId_, nullptr};
    EnumWindows(MatchMessageBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring SettingsProgram::MessageBoxText() const {
    HWND box = MessageBoxWindow();
    return box != nullptr ? uikit::Text(MessageBoxTextOf(box)) : std::wstring();
}

HWND SettingsProgram::WaitForWindow(DWORD timeoutMs) {
    // Each poll stores its result in window_, so a timeout leaves it null.
    Eventually([&] { return (window_ = FindMainWindow()) != nullptr; }, timeoutMs);
    if (window_ == nullptr) return nullptr;
    // The paint wait has its own 5 s limit, apart from timeoutMs, and its outcome is not checked.
    Eventually([&] { return Painted(window_); }, 5000);
    // Painted is not yet settled: until the program first waits for input, Wine has not read the X
    // server's events for the new window, and a stale expose read after a click has opened a page
    // raises the main window over that page. A person never clicks within milliseconds.
    Sleep(kReadingPauseMs);
    return window_;
}

DWORD SettingsProgram::WaitForExit(DWORD timeoutMs, bool* sawWindow) {
    if (sawWindow != nullptr) *sawWindow = false;
    const DWORD start = GetTickCount();
    // Polls in 20 ms waits. The unsigned subtraction of tick counts stays right across a
    // GetTickCount wrap. With no process handle the wait fails rather than times out, and the call
    // returns STILL_ACTIVE.
    while (WaitForSingleObject(process_, 20) == WAIT_TIMEOUT) {
        if (sawWindow != nullptr && FindMainWindow() != nullptr) *sawWindow = true;
        if (GetTickCount() - start > timeoutMs) return STILL_ACTIVE;
    }
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

std::wstring SettingsProgram::Text(int id) const {
    wchar_t text[128] = L"";
    // At most 127 characters plus the terminator; longer text is cut.
    SendMessageW(Item(id), WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    return text;
}

void SettingsProgram::Click(int id) const {
    SendMessageW(Item(id), BM_CLICK, 0, 0);
}

ServiceWithTablet::ServiceWithTablet(uint16_t productId, unsigned reportLength) : tablet_(productId, reportLength) {
    // tablet_ is built first as a member, so the device exists before the service starts.
    service_ = std::make_unique<simtest::Child>("\"" + simtest::ProgramPath("ktpen-sim.exe") + "\" -d");
}

bool ServiceWithTablet::Ready() {
    if (!tablet_.Plugged() || !service_->Started()) return false;
    // Out of every window's way; delivered once the service reads the device.
    if (!tablet_.Send(kLeft, 0, 0, 0)) return false;
    HANDLE mapping = nullptr;
    Eventually(
        [&] { return (mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, pz::kControlPanelBlockName)) != nullptr; },
        10000);
    if (mapping == nullptr) return false;
    // Size 0 maps the whole block. Closing the mapping handle next leaves the view valid until
    // UnmapViewOfFile.
    block_ = static_cast<pz::ControlPanelBlock*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
    CloseHandle(mapping);
    // Ready only once the service has filled in a nonzero ProductId, waiting up to 10 s.
    return block_ != nullptr && Eventually([&] { return block_->Tablet.ProductId != 0; }, 10000);
}

ServiceWithTablet::~ServiceWithTablet() {
    // The view goes first, then the service ends while the simulated tablet still exists.
    if (block_ != nullptr) UnmapViewOfFile(block_);
    service_.reset();
}

std::vector<HWND> PagesWith(DWORD processId, int controlId) {
    PageSearch search{processId, controlId, {}};
    EnumWindows(CollectPages, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool IsDark(COLORREF pixel) {
    // Every channel must be below 96: RGB(80,80,80) is dark, RGB(100,0,0) is not.
    return GetRValue(pixel) < 96 && GetGValue(pixel) < 96 && GetBValue(pixel) < 96;
}

bool SaveWindowPicture(HWND window, const std::wstring& path) {
    RECT frame;
    GetWindowRect(window, &frame);
    // Clipped to the primary screen, so a window at left -20 is pictured from 0.
    frame.left = std::max(frame.left, 0L);
    frame.top = std::max(frame.top, 0L);
    frame.right = std::min(frame.right, static_cast<LONG>(GetSystemMetrics(SM_CXSCREEN)));
    frame.bottom = std::min(frame.bottom, static_cast<LONG>(GetSystemMetrics(SM_CYSCREEN)));
    return CaptureScreen(frame).SaveBmp(path);
}

RECT ClientOnScreen(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // The RECT is read as its two corner POINTs, and a null target window means screen
    // coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

void Drag(POINT from, POINT to) {
    SetCursorPos(from.x, from.y);
    Sleep(100);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    Sleep(100);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        // Integer steps of a tenth: from x 100 to 160 the pointer visits 106, 112, and so on, and
        // the last step lands exactly on `to`.
        SetCursorPos(from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps);
        Sleep(30);
    }
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(200);
}

namespace {

INPUT PointerInput(POINT screen, DWORD buttons) {
    const LONG width = GetSystemMetrics(SM_CXSCREEN);
    const LONG height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Adding half the width rounds to the nearest unit: a width of 1024 and x 512 give (33554432 +
    // 512) / 1024 = 32768.
    input.mi.dx = (screen.x * 65536 + width / 2) / width;  // 0..65535 across the primary screen
    input.mi.dy = (screen.y * 65536 + height / 2) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    return input;
}

}  // namespace

// The point travels in each event: a pointer motion still on its way from the display cannot move a
// press elsewhere, as it can between SetCursorPos and a press at the pointer.
void PointerAt(POINT screen, DWORD buttons) {
    INPUT input = PointerInput(screen, buttons);
    SendInput(1, &input, sizeof input);
}

void ClickAt(POINT screen) {
    INPUT click[2] = {PointerInput(screen, MOUSEEVENTF_LEFTDOWN), PointerInput(screen, MOUSEEVENTF_LEFTUP)};
    // Press and release go in one SendInput call, so no other input comes between them.
    SendInput(2, click, sizeof(INPUT));
}

POINT TabletPointOf(POINT screen) {
    const long left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const long top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const long width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const long height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // Multiplies before dividing to keep precision: on a 1920-wide desktop starting at 0, x 960
    // gives half of pz::kTabletMaxX.
    return POINT{(screen.x - left) * pz::kTabletMaxX / width, (screen.y - top) * pz::kTabletMaxY / height};
}

bool Eventually(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    // `done` is checked before any sleep, so a condition already true returns at once, even with a
    // zero timeout.
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

std::vector<uint8_t> ReadSettingsFile() {
    std::ifstream file(SettingsFilePath(), std::ios::binary);
    // A missing or unreadable file gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

}  // namespace settingstest
