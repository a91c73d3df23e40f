/*
 * Test helpers for the key service tests. KeyFileBackup clears both key file locations for a test
 * and restores them afterwards. KeyLibrary loads the key DLL by its export names, and
 * KeySetBlockView maps the shared key set block. NotifyWindow collects the key numbers the service
 * posts to it. The remaining helpers build keypad scripts, start the simulated device, and turn
 * what the hook recorders saw into short comparable forms.
 */
#include "key_test_support.h"

#include <cstdio>
#include <cstring>

#include "key_file.h"
#include "object_names.h"
#include "sim_hid_contract.h"

namespace keytest {
namespace {

// Joins whatever directory the given Windows call fills with pz::kKeyFileName, so the Windows and
// system directory variants share one path rule.
std::string InDirectory(UINT(WINAPI* directoryOf)(LPSTR, UINT)) {
    char directory[MAX_PATH];
    directoryOf(directory, MAX_PATH);
    return std::string(directory) + pz::kKeyFileName;
}

// Resolves an export and casts through void* to the function pointer type. A name the module lacks
// yields nullptr, which Loaded() then reports.
template <typename Function>
Function Export(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Maps the left and right variants of Ctrl, Shift and Alt to the generic code, so expected strokes
// need not depend on which side the hook reports. For example, VK_RSHIFT becomes VK_SHIFT (0x10).
// Any other key passes through unchanged.
DWORD FoldModifier(DWORD key) {
    switch (key) {
        case VK_LCONTROL:
        case VK_RCONTROL:
            return VK_CONTROL;
        case VK_LSHIFT:
        case VK_RSHIFT:
            return VK_SHIFT;
        case VK_LMENU:
        case VK_RMENU:
            return VK_MENU;
        default:
            return key;
    }
}

}  // namespace

std::string WindowsDirectoryKeyFile() {
    return InDirectory(GetWindowsDirectoryA);
}

std::string SystemDirectoryKeyFile() {
    return InDirectory(GetSystemDirectoryA);
}

// Saves each file's bytes if it exists, then deletes it, so every test starts with neither key
// file present. A file that exists but cannot be read is saved as empty and comes back as an empty
// file.
KeyFileBackup::KeyFileBackup() {
    for (const std::string& path : {WindowsDirectoryKeyFile(), SystemDirectoryKeyFile()}) {
        Saved saved;
        saved.path = path;
        saved.existed = GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (saved.existed) saved.bytes = ReadFileBytes(path);
        DeleteFileA(path.c_str());
        saved_.push_back(saved);
    }
}

// Deletes whatever the test left at each path first, then writes back only the files that existed
// at construction.
KeyFileBackup::~KeyFileBackup() {
    for (const Saved& saved : saved_) {
        DeleteFileA(saved.path.c_str());
        if (saved.existed) WriteFileBytes(saved.path, saved.bytes);
    }
}

// CREATE_ALWAYS truncates or creates the file. The result is true only when the whole vector was
// written in a single WriteFile call.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

// Returns an empty vector when the file cannot be opened. Otherwise the vector is sized from
// GetFileSize and shrunk to the bytes actually read, so a failed read also gives an empty vector.
std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::vector<uint8_t> bytes;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD got = 0;
    if (!bytes.empty() && !ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) got = 0;
    bytes.resize(got);
    CloseHandle(file);
    return bytes;
}

// Starts with the four reserved bytes and lets pz::StoreKeyFile add the record. The resize then
// truncates or zero-pads to `size`, so tests can also build short or oversized files.
std::vector<uint8_t> KeyFileImage(const pz::KeySetRecord& record, size_t size) {
    std::vector<uint8_t> image = {'R', 'S', 'V', 'D'};
    pz::StoreKeyFile(record, image);
    image.resize(size);
    return image;
}

// Loads the library from the program directory. If loading fails, every export stays nullptr and
// the destructor frees nothing.
KeyLibrary::KeyLibrary(const char* fileName) {
    module = LoadLibraryA(simtest::ProgramPath(fileName).c_str());
    if (module == nullptr) return;
    initVirtual = Export<decltype(initVirtual)>(module, "InitKtVirtualHIDDev");
    setAppWindow = Export<decltype(setAppWindow)>(module, "SetPzApphWnd");
    initTablet = Export<decltype(initTablet)>(module, "InitKtTabletHIDDev");
    keyEvent = Export<decltype(keyEvent)>(module, "KtKeyEvent");
    startDevService = Export<decltype(startDevService)>(module, "StartDevService");
}

KeyLibrary::~KeyLibrary() {
    if (module != nullptr) FreeLibrary(module);
}

// True only when the module loaded and all five exports were found.
bool KeyLibrary::Loaded() const {
    return module != nullptr && initVirtual != nullptr && setAppWindow != nullptr && initTablet != nullptr &&
           keyEvent != nullptr && startDevService != nullptr;
}

// Opens an existing named block only, never creates one. Mapping length 0 maps the whole section.
// If mapping fails, record_ stays nullptr while mapping_ is still closed by the destructor.
KeySetBlockView::KeySetBlockView() {
    mapping_ = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, pz::kKeySetBlockName);
    if (mapping_ == nullptr) return;
    record_ = static_cast<pz::KeySetRecord*>(MapViewOfFile(mapping_, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0));
}

KeySetBlockView::~KeySetBlockView() {
    if (record_ != nullptr) UnmapViewOfFile(record_);
    if (mapping_ != nullptr) CloseHandle(mapping_);
}

// Passes `this` as the creation parameter so Procedure can find the object. The window belongs to
// the calling thread, so notifications arrive only while that thread pumps messages, for example
// through PumpMessages.
NotifyWindow::NotifyWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "PzKeyTestNotify";
    RegisterClassA(&windowClass);  // fails harmlessly when registered already
    window_ = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              windowClass.hInstance, this);
}

NotifyWindow::~NotifyWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

// Stores the object pointer at WM_NCCREATE. Messages sent before that see a null self and go to
// DefWindowProcA. Only lParam of the key service message is kept, in arrival order.
LRESULT CALLBACK NotifyWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<NotifyWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message == pz::kMsgKeyServiceToHostKey) {
        self->received_.push_back(lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The fourth byte is 0 here, while Code fills the first three bytes with 0xFF and puts the action
// code in the fourth.
pz::KeyAction Keys(uint8_t b0, uint8_t b1, uint8_t b2) {
    return pz::KeyAction{{b0, b1, b2, 0}};
}

pz::KeyAction Code(uint8_t actionCode) {
    return pz::KeyAction{{0xFF, 0xFF, 0xFF, actionCode}};
}

// Places fixed bytes 0x55 and 0xAA at positions 1 and 3, around the two groups. For example,
// Report(0x01) gives "00 55 01 AA A0\n".
std::string Report(uint8_t group1, uint8_t group2) {
    return RawReport(0x55, group1, 0xAA, group2);
}

std::string RawReport(uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4) {
    char line[32];
    std::snprintf(line, sizeof line, "00 %02X %02X %02X %02X\n", b1, b2, b3, b4);
    return line;
}

// Only index, product id and report length are set; the other DeviceSpec fields keep their
// defaults.
simtest::DeviceSpec Keypad(unsigned index) {
    simtest::DeviceSpec spec;
    spec.index = index;
    spec.productId = 0x8501;
    spec.reportLength = 5;
    return spec;
}

// Polls the device pipe up to 250 times with a 20 ms sleep between tries. The Child is returned
// whether or not the pipe appeared.
simtest::Child* PlugDevice(const simtest::DeviceSpec& spec, const std::string& script) {
    simtest::Child* device = simtest::StartDevice(spec, script);
    const std::string pipe = pzsim::SimHidPipeName(spec.index);
    for (int i = 0; i < 250 && !WaitNamedPipeA(pipe.c_str(), NMPWAIT_USE_DEFAULT_WAIT); ++i) Sleep(20);
    return device;
}

// Formats each injected key as a sign plus two hex digits. For example, a VK_LSHIFT down becomes
// "+10" after folding, and a key up of 0x41 becomes "-41".
std::vector<std::string> KeyStrokes(const simtest::KeyRecorder& recorder) {
    std::vector<std::string> strokes;
    for (const simtest::KeyRecord& record : recorder.Injected()) {
        const bool down = record.message == WM_KEYDOWN || record.message == WM_SYSKEYDOWN;
        char text[8];
        std::snprintf(text, sizeof text, "%c%02lX", down ? '+' : '-', FoldModifier(record.virtualKey));
        strokes.push_back(text);
    }
    return strokes;
}

// The high word of mouseData is read as a signed short, so a downward notch of 0xFF88 gives -120.
std::vector<int> WheelDeltas(const simtest::MouseRecorder& recorder) {
    std::vector<int> deltas;
    for (const simtest::MouseRecord& record : recorder.Injected(WM_MOUSEWHEEL))
        deltas.push_back(static_cast<short>(HIWORD(record.mouseData)));
    return deltas;
}

// Keeps every injected message except moves and wheel turns, so only button messages remain, in
// hook order.
std::vector<WPARAM> ButtonMessages(const simtest::MouseRecorder& recorder) {
    std::vector<WPARAM> messages;
    for (const simtest::MouseRecord& record : recorder.Records())
        if (record.injected && record.message != WM_MOUSEMOVE && record.message != WM_MOUSEWHEEL)
            messages.push_back(record.message);
    return messages;
}

// These key-up events are themselves injected, so a KeyRecorder running at the time records them
// too.
void ReleaseModifiers() {
    for (BYTE key : {VK_CONTROL, VK_MENU, VK_SHIFT}) keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

// Runs at least one dispatch pass even when ms is 0. The unsigned tick subtraction stays correct
// across a GetTickCount wrap.
void PumpMessages(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(10);
    } while (GetTickCount() - start < ms);
}

}  // namespace keytest
