// Whether a client has taken the handles published for it. The protocol has no acknowledgement: a client
// released by the sync event reads the control block and duplicates the handles it names. Each duplicate
// adds a handle to the object, which the kernel counts; so the listener knows when it may name the next
// connection's handles without the client reading those instead.
#pragma once

#include <windows.h>

#include <cstddef>

namespace ktpen {

class HandleClaim {
  public:
    HandleClaim() = default;
    // Notes how many handles each object has now. At most kMaxObjects are watched.
    HandleClaim(const HANDLE* objects, size_t count);

    // True once every object has gained a handle; false after `timeoutMs` or when `stop` is set. Without a
    // way to count handles (Windows 95/98/Me) it waits a short while instead and reports the objects taken.
    bool WaitTaken(HANDLE stop, DWORD timeoutMs) const;

    static constexpr size_t kMaxObjects = 4;

  private:
    bool Taken() const;

    HANDLE objects_[kMaxObjects] = {};
    unsigned long counts_[kMaxObjects] = {};
    size_t count_ = 0;
    bool counted_ = true;
};

}  // namespace ktpen
