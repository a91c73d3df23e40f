/*
 * Answers from one snapshot of the system's handle list. Entries of this process whose values are
 * among `objects` give their kernel object addresses. The target holds an object when any of its
 * own entries carries the same address. When the snapshot lists this process's entries but gives
 * no addresses, CompareEach duplicates every handle of the target and asks the system whether it
 * names one of the objects. kUnknown comes back when this process's entries are absent, as after a
 * failed read that leaves the list empty, or when the fallback cannot run.
 */
#include "process_handles.h"

#include <vector>

#include "system_handles.h"

namespace ktpen {
namespace {

using CompareObjects = BOOL(WINAPI*)(HANDLE, HANDLE);
using pz::SystemHandle;

bool IsOneOf(ULONG_PTR value, const HANDLE* objects, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (value == reinterpret_cast<ULONG_PTR>(objects[i])) return true;
    return false;
}

// Where the list names no objects (Wine), each of the process's handles is duplicated and compared.
Holding CompareEach(DWORD processId, const std::vector<SystemHandle>& handles, const HANDLE* objects, size_t count) {
    // Looked up once; where kernelbase or the export is missing, the comparison cannot be made and
    // the answer is kUnknown.
    static const auto same = [] {
        HMODULE kernelbase = GetModuleHandleA("kernelbase.dll");
        return kernelbase == nullptr ? nullptr
                                     : reinterpret_cast<CompareObjects>(
                                           reinterpret_cast<void*>(GetProcAddress(kernelbase, "CompareObjectHandles")));
    }();
    if (same == nullptr) return Holding::kUnknown;
    HANDLE process = OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId);
    if (process == nullptr) return Holding::kUnknown;
    Holding holding = Holding::kHoldsNot;
    for (const SystemHandle& entry : handles) {
        // After the first match the remaining entries are passed over without duplicating them.
        if (entry.processId != processId || holding == Holding::kHolds) continue;
        HANDLE copy = nullptr;
        // A handle that cannot be duplicated, such as one closed since the snapshot, is skipped
        // rather than decided against.
        if (!DuplicateHandle(process, reinterpret_cast<HANDLE>(entry.value), GetCurrentProcess(), &copy, 0, FALSE,
                             DUPLICATE_SAME_ACCESS))
            continue;
        for (size_t i = 0; i < count && holding != Holding::kHolds; ++i)
            if (same(copy, objects[i])) holding = Holding::kHolds;
        CloseHandle(copy);
    }
    CloseHandle(process);
    return holding;
}

}  // namespace

Holding ProcessHolds(DWORD processId, const HANDLE* objects, size_t count) {
    std::vector<SystemHandle> handles;
    pz::ReadSystemHandles(handles);
    // Widened to ULONG_PTR to compare with the snapshot's process ids.
    const ULONG_PTR self = GetCurrentProcessId();
    std::vector<void*> ours;
    bool listed = false;
    for (const SystemHandle& entry : handles) {
        if (entry.processId != self || !IsOneOf(entry.value, objects, count)) continue;
        listed = true;
        // An entry with no object address still counts as listed; if none has one, the fallback
        // decides.
        if (entry.object != nullptr) ours.push_back(entry.object);
    }
    if (!listed) return Holding::kUnknown;
    // Where some entries have addresses, only those are compared.
    if (ours.empty()) return CompareEach(processId, handles, objects, count);
    for (const SystemHandle& entry : handles) {
        if (entry.processId != processId) continue;
        for (void* object : ours)
            if (entry.object == object) return Holding::kHolds;
    }
    return Holding::kHoldsNot;
}

}  // namespace ktpen
