// The manager side of Wintab, as far as a tablet without a manager program has one: manager handles a
// program can open and close, and the read-only handles of the default contexts that WTMgrDefContext
// gives. Portable; the exports are Win32 glue around it.
#pragma once

#include <cstdint>

namespace wt32 {

constexpr uint32_t kMaxManagers = 4;  // open manager handles per process (IFC_NMANAGERS)

// Open manager handles, numbered from 1; a closed number is given out again.
class ManagerTable {
  public:
    // A new handle, or 0 when kMaxManagers are open.
    uintptr_t Open();
    // False for a handle that is not open.
    bool Close(uintptr_t handle);
    bool IsOpen(uintptr_t handle) const;
    uint32_t Count() const;

  private:
    bool open_[kMaxManagers] = {};
};

// Default contexts answer through handles far above the numbers that WTOpen gives out.
constexpr uintptr_t kDefaultContextHandleBase = 0x7FFF0000;

// The handle of the default digitizing (system = false) or system context of device 0.
constexpr uintptr_t DefaultContextHandle(bool system) {
    return kDefaultContextHandleBase + (system ? 1 : 0);
}

// Whether `handle` is one of the two; `system` tells which.
bool IsDefaultContextHandle(uintptr_t handle, bool* system);

}  // namespace wt32
