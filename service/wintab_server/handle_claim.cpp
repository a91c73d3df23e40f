/*
 * Resolves NtQueryObject once and records each watched object's handle count at construction. On
 * each Poll it compares the current count with that baseline and latches a per-object flag the
 * first time it is higher. If any starting count could not be read, counted_ stays false and Poll
 * queries nothing.
 */
#include "handle_claim.h"

namespace ktpen {
namespace {

// ntdll's object query, looked up at run time: the basic information carries the object's handle count.
struct ObjectBasicInformation {
    ULONG attributes;
    ACCESS_MASK grantedAccess;
    ULONG handleCount;
    ULONG pointerCount;
    ULONG reserved[10];
};
using QueryObject = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
// Class 0 of the object information query is the basic information, which carries the handle
// count.
constexpr int kObjectBasicInformation = 0;

QueryObject ObjectQuery() {
    // A function-local static, so the lookup runs once even with several threads calling.
    static const QueryObject query = [] {
        HMODULE ntdll = GetModuleHandleA("ntdll.dll");
        return ntdll == nullptr
                   ? nullptr
                   : reinterpret_cast<QueryObject>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryObject")));
    }();
    return query;
}

bool CountHandles(HANDLE object, unsigned long& count) {
    QueryObject query = ObjectQuery();
    ObjectBasicInformation info{};
    ULONG length = 0;
    if (query == nullptr || query(object, kObjectBasicInformation, &info, sizeof info, &length) != 0) return false;
    // The count covers every process's handles to the object, this process's included.
    count = info.handleCount;
    return true;
}

}  // namespace

HandleClaim::HandleClaim(const HANDLE* objects, size_t count) {
    // Objects past kMaxObjects are ignored.
    for (size_t i = 0; i < count && i < kMaxObjects; ++i) {
        objects_[count_] = objects[i];
        // Once one count fails, counted_ stays false, though the remaining objects are still
        // stored.
        counted_ = counted_ && CountHandles(objects[i], counts_[count_]);
        ++count_;
    }
}

bool HandleClaim::Poll() {
    bool all = true;
    for (size_t i = 0; i < count_ && counted_; ++i) {
        unsigned long now = 0;
        // Strictly greater: a baseline of 2 seen as 3 latches seen_, which stays set after the
        // count drops back to 2. An unreadable count is retried next Poll.
        if (!seen_[i] && CountHandles(objects_[i], now)) seen_[i] = now > counts_[i];
        all = all && seen_[i];
    }
    return all && counted_;
}

}  // namespace ktpen
