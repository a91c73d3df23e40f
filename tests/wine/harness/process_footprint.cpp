#include "process_footprint.h"

#include <tlhelp32.h>

#include <cstdint>

namespace simtest {

namespace {

// The tool-help entry of a process; false when it is not running.
bool ProcessEntry(DWORD processId, PROCESSENTRY32& found) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool seen = false;
    for (BOOL more = Process32First(snapshot, &entry); more && !seen; more = Process32Next(snapshot, &entry)) {
        seen = entry.th32ProcessID == processId;
        if (seen) found = entry;
    }
    CloseHandle(snapshot);
    return seen;
}

}  // namespace

DWORD ThreadCount(DWORD processId) {
    PROCESSENTRY32 entry{};
    return ProcessEntry(processId, entry) ? entry.cntThreads : 0;
}

DWORD ParentProcessId(DWORD processId) {
    PROCESSENTRY32 entry{};
    return ProcessEntry(processId, entry) ? entry.th32ParentProcessID : 0;
}

DWORD HandleCount(HANDLE process) {
    constexpr uintptr_t kLastHandleValue = 0x4000;
    DWORD count = 0;
    for (uintptr_t value = 4; value <= kLastHandleValue; value += 4) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(process, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0, FALSE,
                            DUPLICATE_SAME_ACCESS)) {
            ++count;
            CloseHandle(copy);
        }
    }
    return count;
}

Footprint SettledFootprint(HANDLE process, DWORD processId, DWORD timeoutMs) {
    Footprint now, before;
    const DWORD start = GetTickCount();
    for (int still = 0; still < 5 && GetTickCount() - start < timeoutMs;) {
        Sleep(100);
        now.threads = ThreadCount(processId);
        now.handles = HandleCount(process);
        still = now.threads == before.threads && now.handles == before.handles ? still + 1 : 0;
        before = now;
    }
    return now;
}

}  // namespace simtest
