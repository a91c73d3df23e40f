/*
 * Test harness for the simulated tablet. MouseRecorder and KeyRecorder each install a low-level
 * hook on their own message-loop thread. The static hook procedures append to global record
 * vectors guarded by mutexes, and each constructor clears its vector, so only input seen since the
 * newest recorder was built is returned. The other functions write the settings file, start
 * simhid.exe with a script in a temporary file, build script lines, and predict desktop points.
 */
#include "sim_tablet_harness.h"

#include <cstdio>
#include <cstdlib>

#include "tablet_mapping.h"

namespace simtest {
namespace {

// The hook procedures receive no object pointer, so records go into these globals, each guarded by
// its own mutex.
std::mutex g_recordLock;
std::vector<MouseRecord> g_records;
std::mutex g_keyRecordLock;
std::vector<KeyRecord> g_keyRecords;

}  // namespace

MouseRecorder::MouseRecorder() {
    {
        std::lock_guard<std::mutex> lock(g_recordLock);
        g_records.clear();
    }
    // The constructor waits up to 10 seconds for the thread to install its hook, so input sent
    // after construction is normally recorded.
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Thread, this, 0, &threadId_);
    WaitForSingleObject(ready_, 10000);
}

MouseRecorder::~MouseRecorder() {
    // WM_QUIT ends GetMessageA in Thread, which then removes the hook before the thread exits.
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
    CloseHandle(ready_);
}

DWORD WINAPI MouseRecorder::Thread(void* parameter) {
    auto* recorder = static_cast<MouseRecorder*>(parameter);
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists before anyone posts
    HHOOK hook = SetWindowsHookExA(WH_MOUSE_LL, Hook, GetModuleHandleA(nullptr), 0);
    SetEvent(recorder->ready_);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    return 0;
}

LRESULT CALLBACK MouseRecorder::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        std::lock_guard<std::mutex> lock(g_recordLock);
        // Each record keeps the message, point, injected flag, tick time and mouseData, in the
        // order the hook is called.
        g_records.push_back({wParam, info->pt, (info->flags & LLMHF_INJECTED) != 0, GetTickCount(), info->mouseData});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<MouseRecord> MouseRecorder::Records() const {
    std::lock_guard<std::mutex> lock(g_recordLock);
    return g_records;
}

std::vector<MouseRecord> MouseRecorder::Injected(WPARAM message) const {
    std::vector<MouseRecord> result;
    for (const MouseRecord& record : Records())
        if (record.injected && record.message == message) result.push_back(record);
    return result;
}

// Polls every 20 ms for an injected record of the message. Returns false once timeoutMs has passed
// without one.
bool MouseRecorder::WaitFor(WPARAM message, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    while (Injected(message).empty()) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

KeyRecorder::KeyRecorder() {
    {
        std::lock_guard<std::mutex> lock(g_keyRecordLock);
        g_keyRecords.clear();
    }
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Thread, this, 0, &threadId_);
    WaitForSingleObject(ready_, 10000);
}

KeyRecorder::~KeyRecorder() {
    PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 10000);
    CloseHandle(thread_);
    CloseHandle(ready_);
}

DWORD WINAPI KeyRecorder::Thread(void* parameter) {
    auto* recorder = static_cast<KeyRecorder*>(parameter);
    MSG msg;
    // Creates the thread's queue before the destructor can post WM_QUIT to it.
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);
    HHOOK hook = SetWindowsHookExA(WH_KEYBOARD_LL, Hook, GetModuleHandleA(nullptr), 0);
    SetEvent(recorder->ready_);
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    return 0;
}

LRESULT CALLBACK KeyRecorder::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        std::lock_guard<std::mutex> lock(g_keyRecordLock);
        // The key record keeps the message, virtual key, injected flag and tick time.
        g_keyRecords.push_back({wParam, info->vkCode, (info->flags & LLKHF_INJECTED) != 0, GetTickCount()});
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<KeyRecord> KeyRecorder::Injected() const {
    std::lock_guard<std::mutex> lock(g_keyRecordLock);
    std::vector<KeyRecord> result;
    for (const KeyRecord& record : g_keyRecords)
        if (record.injected) result.push_back(record);
    return result;
}

std::string SettingsFilePath() {
    char directory[MAX_PATH];
    GetSystemDirectoryA(directory, MAX_PATH);
    return std::string(directory) + "\\PzTablet.cfg";
}

// Writes eight 16-bit values, 16 bytes in all: the pressure level first, zeros, then the tablet's
// maximum X and Y as the last two.
void WriteStandardSettingsFile(uint16_t pressureLevel) {
    const uint16_t image[8] = {pressureLevel, 0, 0, 0, 0, 0, pz::kTabletMaxX, pz::kTabletMaxY};
    HANDLE file = CreateFileA(SettingsFilePath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, image, sizeof image, &written, nullptr);
    CloseHandle(file);
}

void EnsureSettingsFile() {
    // An existing settings file is left untouched; only a missing one is written, with pressure
    // level 100.
    if (GetFileAttributesA(SettingsFilePath().c_str()) == INVALID_FILE_ATTRIBUTES) WriteStandardSettingsFile(100);
}

Child* StartDevice(const DeviceSpec& spec, const std::string& script) {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    char path[MAX_PATH];
    // GetTempFileNameA creates a uniquely named empty file with the "sim" prefix, which is then
    // filled with the script.
    GetTempFileNameA(directory, "sim", 0, path);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, script.data(), static_cast<DWORD>(script.size()), &written, nullptr);
    CloseHandle(file);
    char options[256];
    std::snprintf(options, sizeof options,
                  " --index %u --vid 0x%X --pid 0x%X --usage-page 0x%X --usage %u --report-length %u --hold %u ",
                  spec.index, spec.vendorId, spec.productId, spec.usagePage, spec.usage, spec.reportLength,
                  spec.holdMs);
    // The caller owns the returned Child, allocated with new. The script path is quoted and passed
    // last, after the device options.
    return new Child("\"" + ProgramPath("simhid.exe") + "\"" + options + "\"" + path + "\"");
}

bool WaitUntilPlugged(unsigned index, DWORD timeoutMs) {
    // Polls every 20 ms until the device's pipe can be waited on. Returns false once timeoutMs has
    // passed.
    const std::string pipe = "\\\\.\\pipe\\PzSimHid" + std::to_string(index);  // see sim_hid_contract.h
    const DWORD start = GetTickCount();
    while (!WaitNamedPipeA(pipe.c_str(), NMPWAIT_USE_DEFAULT_WAIT)) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
    return true;
}

// Builds one 8-byte pen report line; status is truncated to its low byte.
std::string Report8(unsigned status, unsigned x, unsigned y, unsigned pressure) {
    return pz::ScriptLine(pz::WritePenReport(8, {static_cast<uint8_t>(status), x, y, pressure}));
}

// Steps x by 40 for each report. For example, x=100 with count=3 gives reports at x=100, 140 and
// 180.
std::string Glide(unsigned status, unsigned x, unsigned y, int count, unsigned pressure) {
    std::string text;
    for (int i = 0; i < count; ++i) text += Report8(status, x + 40 * i, y, pressure);
    return text;
}

std::string Repeat(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += line;
    return text;
}

std::string Pause(DWORD ms) {
    return "wait " + std::to_string(ms) + "\n";
}

// Allows up to 6 pixels of difference on each axis.
bool Near(const POINT& a, const POINT& b) {
    return std::abs(a.x - b.x) <= 6 && std::abs(a.y - b.y) <= 6;
}

// Scales the normalized 0..65535 desktop coordinates onto the virtual screen. For example,
// dx=32768 on a 1920-pixel-wide screen at origin 0 gives x=960.
POINT ExpectedPoint(unsigned x, unsigned y) {
    pz::DesktopPoint desktop{};
    pz::MapToDesktop(nullptr, static_cast<uint16_t>(x), static_cast<uint16_t>(y), desktop);
    const long dx = desktop.dx;
    const long dy = desktop.dy;
    const long width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const long height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    return POINT{GetSystemMetrics(SM_XVIRTUALSCREEN) + dx * width / 65536,
                 GetSystemMetrics(SM_YVIRTUALSCREEN) + dy * height / 65536};
}

}  // namespace simtest
