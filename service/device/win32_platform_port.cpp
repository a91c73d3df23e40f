/*
 * Routes the pen pipeline's platform calls to Win32. Pointer events go through the injector thread
 * while a library function is set. A call that bypasses the queue first waits for it to drain,
 * which keeps events reaching the system in the order they were made; this covers a full queue and
 * the system's own mouse_event. A WT_PACKET posted to a client window is hop-stamped in builds
 * with PZ_HOP_STAMPS.
 */
#include "win32_platform_port.h"

#include "hop_stamps.h"
#include "service_runtime.h"
#include "wintab_types.h"

namespace ktpen {
namespace {

// Under the pen-state lock, right after the current context queued the packet.
void StampPacketPost(int64_t posting) {
#ifdef PZ_HOP_STAMPS
    const pz::WintabContextBlock* context = Pipeline().CurrentContext();
    if (context == nullptr) return;
    // The serial is raised after each packet is queued, so the one just posted is one below it: a
    // serial of 42 stamps packet 41.
    const uint32_t serial = context->PacketSerial - 1;
    pzhops::Stamp(pzhops::kReadDone, serial, pzhops::ReportRead());
    pzhops::Stamp(pzhops::kPosting, serial, posting);
    pzhops::Stamp(pzhops::kPosted, serial, pzhops::Now());
#else
    (void)posting;
#endif
}

}  // namespace

void Win32PlatformPort::SetPointerFunction(MouseEventExFn function) {
    // Draining before clearing means that queued events are injected through the library while it
    // is still loaded.
    if (function == nullptr) injector_.WaitIdle();
    mouseEventEx_.store(function);
}

void Win32PlatformPort::PointerEvent(uint32_t flags, int32_t dx, int32_t dy, const LastSentState& state) {
    MouseEventExFn function = mouseEventEx_.load();
    // With no function set, the event is dropped.
    if (function == nullptr || injector_.Queue(function, flags, dx, dy, state)) return;
    // No thread, or a full queue: injected here, after what is queued.
    injector_.WaitIdle();
    InjectPointerEvent(function, flags, dx, dy, state);
}

void Win32PlatformPort::SystemMouseEvent(uint32_t flags, int32_t dx, int32_t dy) {
    injector_.WaitIdle();  // a release after the press it releases
    mouse_event(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), 0, 0);
}

void Win32PlatformPort::Post(PostTarget target, uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam) {
    const int64_t posting = pzhops::Now();
    // The 32-bit window value is sign-extended: 0xFFFF0001 becomes a negative handle on 64-bit,
    // not a large positive one.
    PostMessageA(reinterpret_cast<HWND>(static_cast<intptr_t>(static_cast<int32_t>(window))), message, wParam,
                 static_cast<LPARAM>(lParam));
    // The posting time is taken before PostMessageA, so the stamps span the call. Proximity and
    // cursor messages are never stamped.
    if (target == PostTarget::ClientWindow && message == wintab::WT_PACKET) StampPacketPost(posting);
}

uint64_t Win32PlatformPort::PerformanceCounter() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<uint64_t>(counter.QuadPart);
}

uint64_t Win32PlatformPort::PerformanceFrequency() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<uint64_t>(frequency.QuadPart);
}

uint32_t Win32PlatformPort::TickCount() {
    return GetTickCount();
}

void Win32PlatformPort::Sleep(uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

}  // namespace ktpen
