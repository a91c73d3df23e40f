/*
 * Talks to the Wintab service directly through its shared memory. WaitForServer and Connect read
 * the named control block. Connect signals the request event and waits on the sync event, then
 * duplicates the service's per-connection handles and maps the context block. Command writes a
 * code into that block and wakes the service, and Close signals the close event. MessageWindow
 * records the Wintab range messages the service posts, which PumpUntil dispatches while a test
 * polls for a condition.
 */
#include "raw_wintab_client.h"

#include "object_names.h"

namespace rawwintab {
namespace {

constexpr DWORD kConnectTimeoutMs = 5000;
constexpr UINT kFirstWintabMessage = 0x7FF0;
constexpr UINT kLastWintabMessage = 0x7FFF;

// The control block stores handles as 32-bit values. Sign extension makes 0xFFFFFFFF become
// (HANDLE)-1 on a 64-bit build rather than 0x00000000FFFFFFFF.
HANDLE AsHandle(uint32_t value) {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(static_cast<int32_t>(value)));
}

// Copies a handle value that is valid in the service process into this process with the same
// access. Returns nullptr when duplication fails.
HANDLE DuplicateFrom(HANDLE service, uint32_t value) {
    HANDLE copy = nullptr;
    if (!DuplicateHandle(service, AsHandle(value), GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

// A copy of the control block as it stands, or false when there is none.
bool ReadControlBlock(pz::WintabControlBlock& copy) {
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, pz::kWintabControlBlockName);
    if (mapping == nullptr) return false;
    // Maps only the bytes of one control block and copies them out, so the caller keeps a snapshot
    // after the view is gone.
    const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof copy);
    if (view != nullptr) {
        copy = *static_cast<const pz::WintabControlBlock*>(view);
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return view != nullptr;
}

// A process that is still running is unsignaled, so a zero wait times out.
bool ProcessAlive(DWORD processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (process == nullptr) return false;
    const bool alive = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return alive;
}

}  // namespace

// The server counts as ready only when the block exists, carries a sync event handle, and names a
// running process. Returns that process id, or 0 once timeoutMs has passed.
DWORD WaitForServer(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        pz::WintabControlBlock control{};
        if (ReadControlBlock(control) && control.SyncEventHandle != 0 && ProcessAlive(control.ServerProcessId))
            return control.ServerProcessId;
        Sleep(20);
    } while (GetTickCount() - start < timeoutMs);
    return 0;
}

RawClient::~RawClient() {
    Close();
}

bool RawClient::Connect() {
    pz::WintabControlBlock control{};
    if (!ReadControlBlock(control)) return false;
    // PROCESS_DUP_HANDLE is the only right needed, to copy the service's handle values into this
    // process.
    HANDLE service = OpenProcess(PROCESS_DUP_HANDLE, FALSE, control.ServerProcessId);
    if (service == nullptr) return false;
    HANDLE request = DuplicateFrom(service, control.RequestEventHandle);
    HANDLE sync = DuplicateFrom(service, control.SyncEventHandle);
    // Setting the request and starting the wait happen in one call. The block is then read a
    // second time, and the handle fields used below come from that second read.
    bool connected = request != nullptr && sync != nullptr &&
                     SignalObjectAndWait(request, sync, kConnectTimeoutMs, FALSE) == WAIT_OBJECT_0 &&
                     ReadControlBlock(control);
    if (connected) {
        mapping_ = DuplicateFrom(service, control.ContextMappingHandle);
        closeEvent_ = DuplicateFrom(service, control.CloseEventHandle);
        commandEvent_ = DuplicateFrom(service, control.CommandEventHandle);
        clientEvent_ = DuplicateFrom(service, control.ClientEventHandle);
        if (mapping_ != nullptr)
            block_ = static_cast<pz::WintabContextBlock*>(
                MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, pz::kWintabContextBlockSize));
        // A close event set already: the service gave the connection up before this client took it.
        connected = block_ != nullptr && closeEvent_ != nullptr && commandEvent_ != nullptr &&
                    clientEvent_ != nullptr && WaitForSingleObject(closeEvent_, 0) == WAIT_TIMEOUT;
    }
    // The handshake handles and the service process handle are closed on both success and failure.
    // On failure, Release drops any partly acquired connection handles.
    for (HANDLE handle : {request, sync, service})
        if (handle != nullptr) CloseHandle(handle);
    if (!connected) Release();
    return connected;
}

// Requires a successful Connect, since block_ must be mapped. The code is stored before the event
// is set, so the service finds it when woken.
void RawClient::Command(uint32_t code) {
    block_->Command = code;
    SetEvent(commandEvent_);
}

// Tells the service the client is leaving, then releases. After that every member is nullptr, so a
// later call, including the destructor's, does nothing.
void RawClient::Close() {
    if (closeEvent_ != nullptr) SetEvent(closeEvent_);
    Release();
}

void RawClient::Release() {
    // The view is unmapped before its mapping handle is closed. Every member is reset to nullptr.
    if (block_ != nullptr) UnmapViewOfFile(block_);
    block_ = nullptr;
    for (HANDLE* handle : {&mapping_, &closeEvent_, &commandEvent_, &clientEvent_}) {
        if (*handle != nullptr) CloseHandle(*handle);
        *handle = nullptr;
    }
}

// Dispatches pending messages before each check of `done`, so a condition fed by window messages
// can become true. Between checks it waits at most 10 ms, or less if input arrives.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        if (done()) return true;
        if (GetTickCount() - start > timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

MessageWindow::MessageWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "RawWintabClientWindow";
    RegisterClassA(&windowClass);  // fails harmlessly when registered already
    // The 1x1 popup is never shown; it only gives the service a window to post to on this thread.
    window_ = CreateWindowA("RawWintabClientWindow", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                            GetModuleHandleA(nullptr), this);
}

MessageWindow::~MessageWindow() {
    if (window_ != nullptr) DestroyWindow(window_);
}

// Returns only messages with the given id, in arrival order.
std::vector<WintabMessage> MessageWindow::Received(UINT message) const {
    std::vector<WintabMessage> result;
    for (const WintabMessage& m : received_)
        if (m.message == message) result.push_back(m);
    return result;
}

// Stores the object pointer at WM_NCCREATE, as NotifyWindow does. Only messages in the
// 0x7FF0..0x7FFF range are recorded.
LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self != nullptr && message >= kFirstWintabMessage && message <= kLastWintabMessage) {
        self->received_.push_back({message, wParam, lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace rawwintab
