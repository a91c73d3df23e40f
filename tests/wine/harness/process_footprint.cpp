#include "process_footprint.h"

#include "system_handles.h"

#include <tlhelp32.h>

#include <cstdint>
#include <vector>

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

// ntdll's queries, looked up at run time.
using NtQuery = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
using CompareObjects = BOOL(WINAPI*)(HANDLE, HANDLE);
constexpr int kObjectNameInformation = 1;
constexpr int kEventBasicInformation = 0;
constexpr LONG kSynchronizationEvent = 1;

template <typename Function>
Function NtFunction(const char* name) {
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll == nullptr ? nullptr
                            : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(ntdll, name)));
}

bool Unnamed(HANDLE object) {
    static const NtQuery query = NtFunction<NtQuery>("NtQueryObject");
    struct {
        USHORT length;  // of the name, in bytes
        USHORT maximumLength;
        wchar_t* buffer;
        wchar_t text[MAX_PATH];
    } name{};
    ULONG length = 0;
    // A name too long for the buffer is a name all the same.
    return query != nullptr && query(object, kObjectNameInformation, &name, sizeof name, &length) == 0 &&
           name.length == 0;
}

// A lock's wait event: an event without a name that resets itself.
bool LockEvent(HANDLE object) {
    static const NtQuery query = NtFunction<NtQuery>("NtQueryEvent");
    struct {
        LONG type;
        LONG state;
    } event{};
    ULONG length = 0;
    return query != nullptr && query(object, kEventBasicInformation, &event, sizeof event, &length) == 0 &&
           event.type == kSynchronizationEvent && Unnamed(object);
}

// The values of the handles the process holds, from the system's list of every process's handles, which
// one call reads; false when the system has no such list.
bool ListedHandles(DWORD processId, std::vector<uintptr_t>& values) {
    std::vector<pz::SystemHandle> handles;
    if (!pz::ReadSystemHandles(handles)) return false;
    for (const pz::SystemHandle& handle : handles)
        if (handle.processId == processId) values.push_back(handle.value);
    return true;
}

// Every value a handle can have here, where the system keeps no list: those that name none fail to
// duplicate.
std::vector<uintptr_t> AllHandleValues() {
    constexpr uintptr_t kLastHandleValue = 0x4000;
    std::vector<uintptr_t> values;
    for (uintptr_t value = 4; value <= kLastHandleValue; value += 4) values.push_back(value);
    return values;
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

HandleCounts CountHandles(HANDLE process, DWORD processId) {
    std::vector<uintptr_t> values;
    if (!ListedHandles(processId, values)) values = AllHandleValues();
    HandleCounts counts;
    for (uintptr_t value : values) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(process, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0, FALSE,
                            DUPLICATE_SAME_ACCESS)) {
            ++(LockEvent(copy) ? counts.lockEvents : counts.handles);
            CloseHandle(copy);
        }
    }
    return counts;
}

bool HoldsHandleTo(HANDLE process, DWORD processId, HANDLE target) {
    // Compares the objects themselves, so that a handle with no right to ask its process id counts too.
    static const auto same = reinterpret_cast<CompareObjects>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernelbase.dll"), "CompareObjectHandles")));
    if (same == nullptr) return false;
    std::vector<uintptr_t> values;
    if (!ListedHandles(processId, values)) values = AllHandleValues();
    bool held = false;
    for (size_t i = 0; i < values.size() && !held; ++i) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(process, reinterpret_cast<HANDLE>(values[i]), GetCurrentProcess(), &copy, 0, FALSE,
                            DUPLICATE_SAME_ACCESS)) {
            held = same(copy, target) != FALSE;
            CloseHandle(copy);
        }
    }
    return held;
}

DWORD HandleCount(HANDLE process, DWORD processId) {
    return CountHandles(process, processId).handles;
}

Footprint SettledFootprint(HANDLE process, DWORD processId, DWORD timeoutMs) {
    Footprint now, before;
    const DWORD start = GetTickCount();
    for (int still = 0; still < 5 && GetTickCount() - start < timeoutMs;) {
        Sleep(100);
        now.threads = ThreadCount(processId);
        const HandleCounts counts = CountHandles(process, processId);
        now.handles = counts.handles;
        now.lockEvents = counts.lockEvents;
        still = now.threads == before.threads && now.handles == before.handles ? still + 1 : 0;
        before = now;
    }
    return now;
}

}  // namespace simtest
