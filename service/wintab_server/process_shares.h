// How many Wintab connections each client process holds. A drawing program needs a few contexts; one
// program may not take the connections every other program needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>

namespace ktpen {

class ProcessShares {
  public:
    explicit ProcessShares(size_t perProcess) : perProcess_(perProcess) {}

    // Counts one more connection of `processId`; false, counting nothing, when it holds its share already.
    bool Admit(uint32_t processId);
    // One connection of `processId` ended; nothing for a process that holds none.
    void Release(uint32_t processId);
    size_t Held(uint32_t processId) const;

  private:
    std::map<uint32_t, size_t> held_;
    size_t perProcess_;
};

}  // namespace ktpen
