/*
 * Takes a snapshot of each object's handle count at construction through NtQueryObject, which is
 * looked up in ntdll once and cached. Taken compares the current counts against that snapshot.
 * WaitTaken polls it every millisecond until every count has risen, the timeout passes or stop is
 * set. A count that fails at construction leaves counted_ false for good, and WaitTaken then falls
 * back to a fixed grace wait.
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
// Information class 0 selects the basic information.
constexpr int kObjectBasicInformation = 0;
// A client that cannot count handles gets this long to duplicate before the next connection is named.
constexpr DWORD kUncountedGraceMs = 100;
constexpr DWORD kPollMs = 1;

QueryObject ObjectQuery() {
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
    // Any nonzero status counts as failure.
    if (query == nullptr || query(object, kObjectBasicInformation, &info, sizeof info, &length) != 0) return false;
    count = info.handleCount;
    return true;
}

}  // namespace

HandleClaim::HandleClaim(const HANDLE* objects, size_t count) {
    // Objects past kMaxObjects are ignored, so count_ never exceeds 4.
    for (size_t i = 0; i < count && i < kMaxObjects; ++i) {
        objects_[count_] = objects[i];
        // Once one count fails, the later objects are still recorded but no longer queried.
        counted_ = counted_ && CountHandles(objects[i], counts_[count_]);
        ++count_;
    }
}

bool HandleClaim::Taken() const {
    for (size_t i = 0; i < count_; ++i) {
        unsigned long now = 0;
        // The count must have strictly risen: a snapshot of 2 is taken at 3 but not at 2 or 1.
        if (!CountHandles(objects_[i], now) || now <= counts_[i]) return false;
    }
    return true;
}

bool HandleClaim::WaitTaken(HANDLE stop, DWORD timeoutMs) const {
    // True when the grace period ends without stop; false when stop was set.
    if (!counted_) return WaitForSingleObject(stop, kUncountedGraceMs) == WAIT_TIMEOUT;
    const DWORD start = GetTickCount();
    while (!Taken()) {
        // The unsigned subtraction keeps elapsed time right across the tick count's wraparound.
        if (GetTickCount() - start >= timeoutMs || WaitForSingleObject(stop, kPollMs) != WAIT_TIMEOUT) return false;
    }
    return true;
}

}  // namespace ktpen
