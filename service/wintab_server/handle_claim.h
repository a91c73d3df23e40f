// Whether a client has duplicated the handles published for it. The protocol has no acknowledgement: a
// client released by the sync event reads the control block and duplicates the handles it names. Each
// duplicate adds a handle to the object, which the kernel counts; a duplicate seen once is remembered,
// since a client may close a handle again at once (after mapping the block, or when it disconnects).
#pragma once

#include <windows.h>

#include <cstddef>

namespace ktpen {

class HandleClaim {
  public:
    static constexpr size_t kMaxObjects = 4;

    HandleClaim() = default;
    // Notes how many handles each object has now. At most kMaxObjects are watched.
    HandleClaim(const HANDLE* objects, size_t count);

    // Looks at the counts again: true once every object has been seen with a handle more than at the
    // start. Also true where handles cannot be counted (Windows 95/98/Me) and the caller must rely on
    // other signs and its time-out.
    bool Poll();
    bool Counted() const { return counted_; }
    // Whether the object at `index` has been seen duplicated (as of the last Poll).
    bool Seen(size_t index) const { return index < count_ && seen_[index]; }

  private:
    HANDLE objects_[kMaxObjects] = {};
    unsigned long counts_[kMaxObjects] = {};
    bool seen_[kMaxObjects] = {};
    size_t count_ = 0;
    bool counted_ = true;
};

}  // namespace ktpen
