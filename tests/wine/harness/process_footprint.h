// What a process holds, counted from outside: its threads and its open handles. Wine does not implement
// GetProcessHandleCount; the system's list of handles names the process's, and each is duplicated out of
// it to be looked at.
//
// A std::mutex (winpthreads) makes its wait event at its first contention, which comes at a moment no
// test controls, and keeps it as long as the lock lives: a count taken before that moment is one short
// of a count taken after it, with nothing leaked. Those events (unnamed, resetting themselves) are
// therefore counted apart from the handles a leak would leave. Our programs make every event of their
// own either named or manual-reset, so none of their objects is hidden among them.
#pragma once

#include <windows.h>

namespace simtest {

struct HandleCounts {
    DWORD handles = 0;     // every open handle but the lock events
    DWORD lockEvents = 0;  // the wait events of locks that have met contention
};

struct Footprint {
    DWORD threads = 0;
    DWORD handles = 0;
    DWORD lockEvents = 0;
};

// Threads of a process, as the tool-help snapshot counts them.
DWORD ThreadCount(DWORD processId);
// The process that started a process (the service of the handle broker the control block names); 0 if
// there is none.
DWORD ParentProcessId(DWORD processId);
// Open handles of the process `processId`, opened as `process` with PROCESS_DUP_HANDLE: the lock events,
// and all the others.
HandleCounts CountHandles(HANDLE process, DWORD processId);
// Open handles of the process, the lock events left out.
DWORD HandleCount(HANDLE process, DWORD processId);
// Whether the process `processId`, opened as `process` with PROCESS_DUP_HANDLE, holds a handle to the
// running process `target` (any handle that opens it will do).
bool HoldsHandleTo(HANDLE process, DWORD processId, HANDLE target);
// The footprint once its threads and handles have held still for half a second, or the last one seen
// after `timeoutMs`.
Footprint SettledFootprint(HANDLE process, DWORD processId, DWORD timeoutMs = 10000);

}  // namespace simtest
