/*
 * Reads the system handle table through NtQuerySystemInformation, looked up in ntdll at run time.
 * The buffer grows until the list fits, then the entries are copied out.
 */
#include "system_handles.h"

#include <algorithm>

namespace pz {
namespace {

using SystemQuery = LONG(WINAPI*)(int, void*, ULONG, ULONG*);
constexpr int kSystemExtendedHandleInformation = 64;
// This is the status on which the loop below doubles the buffer and asks again.
constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
// Growth stops at 64 MiB. If the list still does not fit, the last status is not zero and the read
// fails.
constexpr size_t kMaxListBytes = 64u << 20;

}  // namespace

bool ReadSystemHandles(std::vector<SystemHandle>& handles) {
    handles.clear();
    static const auto query = [] {
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        return ntdll == nullptr ? nullptr
                                : reinterpret_cast<SystemQuery>(
                                      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQuerySystemInformation")));
    }();
    if (query == nullptr) return false;
    // The buffer starts at 32768 words, 256 KiB with 8-byte words, and each mismatch doubles it.
    std::vector<ULONG_PTR> buffer(32 * 1024);
    LONG status = 0;
    ULONG needed = 0;
    while ((status = query(kSystemExtendedHandleInformation, buffer.data(),
                           static_cast<ULONG>(buffer.size() * sizeof(ULONG_PTR)), &needed)) == kInfoLengthMismatch &&
           buffer.size() * sizeof(ULONG_PTR) < kMaxListBytes)
        buffer.resize(buffer.size() * 2);
    if (status != 0) return false;
    // A count, a reserved word, then the entries.
    const ULONG_PTR room = (buffer.size() - 2) * sizeof(ULONG_PTR) / sizeof(SystemHandle);
    const ULONG_PTR count = std::min<ULONG_PTR>(buffer[0], room);
    const auto* first = reinterpret_cast<const SystemHandle*>(&buffer[2]);
    handles.assign(first, first + count);
    return true;
}

}  // namespace pz
