// The thread that injects the pen's pointer events. Under Wine an injected event is a call into the
// system of a third of a millisecond and more; made on the reader thread, it holds up the next report and
// the drawing program's packet with it, which at 1000 reports a second is most of the packets' delay.
// The events keep their order; the reader only queues them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <mutex>

#include "platform_port.h"

namespace ktpen {

// mouse_eventEx of "KTPEN.dll": the caller cleans the stack; the last two slots carry the 5-byte last
// sent state {buttons, X, Y}, bytes 0-3 in the first and byte 4 in the low byte of the second.
using MouseEventExFn = void(__cdecl*)(DWORD flags, DWORD dx, DWORD dy, DWORD data, DWORD stateLow, DWORD stateHigh);

class PointerEventThread {
  public:
    // Queues one event for `function`; false when the queue is full or the thread cannot start (the
    // caller then injects it itself, after WaitIdle).
    bool Queue(MouseEventExFn function, uint32_t flags, int32_t dx, int32_t dy, const LastSentState& state);
    // Returns once every queued event has been injected.
    void WaitIdle();

  private:
    struct Event {
        MouseEventExFn function;
        uint32_t flags;
        int32_t dx, dy;
        LastSentState state;
    };
    static constexpr uint32_t kCapacity = 256;

    bool Start();
    static DWORD WINAPI Run(void* self);
    void InjectQueued();

    std::mutex lock_;
    Event events_[kCapacity] = {};
    uint32_t head_ = 0, count_ = 0;
    HANDLE thread_ = nullptr;
    HANDLE queued_ = nullptr;  // auto-reset: events wait
    HANDLE idle_ = nullptr;    // manual-reset: the queue is empty and nothing is being injected
};

// Calls the pointer library's function with the 5-byte state in its two last slots.
void InjectPointerEvent(MouseEventExFn function, uint32_t flags, int32_t dx, int32_t dy, const LastSentState& state);

}  // namespace ktpen
