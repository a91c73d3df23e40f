/*
 * Moves pointer injection off the caller's thread. Queue stores each event in a fixed ring under a
 * mutex and wakes one worker, started on first use, which injects the events in order on the
 * user's desktop. Each Queue resets idle_, and the worker sets it when it finds the ring empty, so
 * WaitIdle returns once everything queued so far has been injected.
 */
#include "pointer_event_thread.h"

#include "user_desktop.h"

namespace ktpen {

void InjectPointerEvent(MouseEventExFn function, uint32_t flags, int32_t dx, int32_t dy, const LastSentState& state) {
    // For example, buttons 1, x 0x0200 and y 0x0304 give a low word of 0x04020001 and a high word
    // of 0x03.
    const DWORD stateLow = state.buttons | static_cast<DWORD>(state.x) << 8 | static_cast<DWORD>(state.y & 0xFF) << 24;
    const DWORD stateHigh = static_cast<DWORD>(state.y >> 8);
    function(flags, static_cast<DWORD>(dx), static_cast<DWORD>(dy), 0, stateLow, stateHigh);
}

bool PointerEventThread::Start() {
    if (thread_ != nullptr) return true;
    // queued_ auto-resets, so one set wakes the worker once however many events wait. idle_ is
    // manual-reset and starts set, so WaitIdle before any Queue returns at once.
    queued_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    idle_ = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    if (queued_ != nullptr && idle_ != nullptr) thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    if (thread_ != nullptr) {
        // As urgent as the reader: the pointer must not fall behind the pen.
        SetThreadPriority(thread_, THREAD_PRIORITY_TIME_CRITICAL);
        return true;
    }
    if (queued_ != nullptr) CloseHandle(queued_);
    if (idle_ != nullptr) CloseHandle(idle_);
    queued_ = idle_ = nullptr;
    return false;
}

bool PointerEventThread::Queue(MouseEventExFn function, uint32_t flags, int32_t dx, int32_t dy,
                               const LastSentState& state) {
    std::lock_guard<std::mutex> guard(lock_);
    // Start runs under the lock, so one thread is created. A full ring drops the event and returns
    // false.
    if (!Start() || count_ == kCapacity) return false;
    events_[(head_ + count_) % kCapacity] = {function, flags, dx, dy, state};
    ++count_;
    ResetEvent(idle_);
    SetEvent(queued_);
    return true;
}

void PointerEventThread::WaitIdle() {
    HANDLE idle;
    {
        std::lock_guard<std::mutex> guard(lock_);
        idle = idle_;
    }
    // Waits outside the lock so the worker can take it to set idle_.
    if (idle != nullptr) WaitForSingleObject(idle, INFINITE);
}

// Lives as long as the process: the reader comes and goes with the tablet.
DWORD WINAPI PointerEventThread::Run(void* self) {
    AttachToUserDesktop();  // the events are for the desktop the user sees
    auto* thread = static_cast<PointerEventThread*>(self);
    for (;;) {
        WaitForSingleObject(thread->queued_, INFINITE);
        thread->InjectQueued();
    }
}

void PointerEventThread::InjectQueued() {
    for (;;) {
        Event event;
        {
            std::lock_guard<std::mutex> guard(lock_);
            if (count_ == 0) {
                SetEvent(idle_);
                return;
            }
            event = events_[head_];
            head_ = (head_ + 1) % kCapacity;
            --count_;
        }
        // Injected after the lock is released, so Queue is not blocked during injection.
        InjectPointerEvent(event.function, event.flags, event.dx, event.dy, event.state);
    }
}

}  // namespace ktpen
