#include "process_handles.h"

#include <algorithm>
#include <vector>

namespace ktpen {
namespace {

using SystemQuery = LONG(WINAPI*)(int, void*, ULONG, ULONG*);
using CompareObjects = BOOL(WINAPI*)(HANDLE, HANDLE);
constexpr int kSystemExtendedHandleInformation = 64;
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
constexpr size_t kMaxListBytes = 64u << 20;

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

template <typename Function>
Function Lookup(const char* module, const char* name) {
    HMODULE loaded = GetModuleHandleA(module);
    return loaded == nullptr ? nullptr
                             : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name)));
}

// Every handle of the system, or an empty list when the system keeps none to read.
std::vector<SystemHandle> SystemHandles() {
    static const auto query = Lookup<SystemQuery>("ntdll.dll", "NtQuerySystemInformation");
    std::vector<SystemHandle> handles;
    if (query == nullptr) return handles;
    std::vector<ULONG_PTR> buffer(32 * 1024);
    LONG status = 0;
    ULONG needed = 0;
    while ((status = query(kSystemExtendedHandleInformation, buffer.data(),
                           static_cast<ULONG>(buffer.size() * sizeof(ULONG_PTR)), &needed)) == kInfoLengthMismatch &&
           buffer.size() * sizeof(ULONG_PTR) < kMaxListBytes)
        buffer.resize(buffer.size() * 2);
    if (status != 0) return handles;
    const ULONG_PTR room = (buffer.size() - 2) * sizeof(ULONG_PTR) / sizeof(SystemHandle);
    const ULONG_PTR count = std::min<ULONG_PTR>(buffer[0], room);  // then a reserved word, then the entries
    const auto* first = reinterpret_cast<const SystemHandle*>(&buffer[2]);
    handles.assign(first, first + count);
    return handles;
}

bool IsOneOf(ULONG_PTR value, const HANDLE* objects, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (value == reinterpret_cast<ULONG_PTR>(objects[i])) return true;
    return false;
}

// Where the list names no objects (Wine), each of the process's handles is duplicated and compared.
Holding CompareEach(DWORD processId, const std::vector<SystemHandle>& handles, const HANDLE* objects, size_t count) {
    static const auto same = Lookup<CompareObjects>("kernelbase.dll", "CompareObjectHandles");
    if (same == nullptr) return Holding::kUnknown;
    HANDLE process = OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId);
    if (process == nullptr) return Holding::kUnknown;
    Holding holding = Holding::kHoldsNot;
    for (const SystemHandle& entry : handles) {
        if (entry.processId != processId || holding == Holding::kHolds) continue;
        HANDLE copy = nullptr;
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
    const std::vector<SystemHandle> handles = SystemHandles();
    const ULONG_PTR self = GetCurrentProcessId();
    std::vector<void*> ours;
    bool listed = false;
    for (const SystemHandle& entry : handles) {
        if (entry.processId != self || !IsOneOf(entry.value, objects, count)) continue;
        listed = true;
        if (entry.object != nullptr) ours.push_back(entry.object);
    }
    if (!listed) return Holding::kUnknown;
    if (ours.empty()) return CompareEach(processId, handles, objects, count);
    for (const SystemHandle& entry : handles) {
        if (entry.processId != processId) continue;
        for (void* object : ours)
            if (entry.object == object) return Holding::kHolds;
    }
    return Holding::kHoldsNot;
}

}  // namespace ktpen
