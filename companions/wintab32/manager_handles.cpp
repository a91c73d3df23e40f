/*
 * Hands out manager handles as 1-based slots of a fixed table, reusing the lowest closed slot, and
 * recognizes the two default-context handles.
 */
#include "manager_handles.h"

namespace wt32 {

uintptr_t ManagerTable::Open() {
    for (uint32_t n = 0; n < kMaxManagers; ++n) {
        if (open_[n]) continue;
        open_[n] = true;
        // Slot n gives handle n+1, so 0 stays free to mean the table is full.
        return n + 1;
    }
    return 0;
}

bool ManagerTable::Close(uintptr_t handle) {
    if (!IsOpen(handle)) return false;
    open_[handle - 1] = false;
    return true;
}

bool ManagerTable::IsOpen(uintptr_t handle) const {
    // Bounds are checked first, so handle 0 or one above kMaxManagers never indexes the array.
    return handle >= 1 && handle <= kMaxManagers && open_[handle - 1];
}

uint32_t ManagerTable::Count() const {
    uint32_t count = 0;
    for (bool open : open_) count += open ? 1 : 0;
    return count;
}

bool IsDefaultContextHandle(uintptr_t handle, bool* system) {
    if (handle != DefaultContextHandle(false) && handle != DefaultContextHandle(true)) return false;
    if (system != nullptr) *system = handle == DefaultContextHandle(true);
    return true;
}

}  // namespace wt32
