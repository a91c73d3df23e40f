// Whether a process holds a handle to one of this process's objects. A Wintab client names a window for
// its messages, but any window will do, even one of a process that never ends; the client's own process is
// the one that holds the connection's handles.
#pragma once

#include <windows.h>

#include <cstddef>

namespace ktpen {

enum class Holding {
    kHolds,
    kHoldsNot,
    kUnknown,  // the system lists no handles, or they cannot be compared
};

// Looks in the system's list of handles for one of `processId`'s that names one of `objects` (handles of
// this process).
Holding ProcessHolds(DWORD processId, const HANDLE* objects, size_t count);

}  // namespace ktpen
