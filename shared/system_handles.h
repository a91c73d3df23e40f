// The system's list of every process's handles (ntdll's extended handle information), read in one call:
// which process holds which handle value, and the object behind it where the system says (Wine does not).
#pragma once

#include <windows.h>

#include <vector>

namespace pz {

struct SystemHandle {
    void* object;
    ULONG_PTR processId;
    ULONG_PTR value;
    ULONG access;
    USHORT creatorBackTrace;
    USHORT type;
    ULONG attributes;
    ULONG reserved;
};

// False when the system keeps no such list; `handles` then stays empty.
bool ReadSystemHandles(std::vector<SystemHandle>& handles);

}  // namespace pz
