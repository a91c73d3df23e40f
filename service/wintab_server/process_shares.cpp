/*
 * Keeps a count per process id in a map. Admit's operator[] creates a zero entry for a new id, and
 * Release erases an entry at zero.
 */
#include "process_shares.h"

namespace ktpen {

bool ProcessShares::Admit(uint32_t processId) {
    size_t& held = held_[processId];
    // With a share of 8, a ninth Admit for one id fails and leaves the count at 8.
    if (held >= perProcess_) return false;
    ++held;
    return true;
}

void ProcessShares::Release(uint32_t processId) {
    auto found = held_.find(processId);
    if (found == held_.end()) return;
    if (--found->second == 0) held_.erase(found);
}

size_t ProcessShares::Held(uint32_t processId) const {
    auto found = held_.find(processId);
    return found == held_.end() ? 0 : found->second;
}

}  // namespace ktpen
