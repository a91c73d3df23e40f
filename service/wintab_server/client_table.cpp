/*
 * Keeps registered blocks in a fixed array searched linearly in slot order, where nullptr marks an
 * empty slot.
 */
#include "client_table.h"

namespace ktpen {

void ClientTable::RegisterClient(pz::WintabContextBlock* block) {
    for (pz::WintabContextBlock*& slot : slots_) {
        if (slot == nullptr) {
            slot = block;
            return;
        }
    }
}

void ClientTable::UnregisterClient(const pz::WintabContextBlock* block) {
    for (pz::WintabContextBlock*& slot : slots_) {
        // Only the first match is cleared: a block registered twice holds two slots and needs two
        // calls.
        if (slot == block) {
            slot = nullptr;
            return;
        }
    }
}

pz::WintabContextBlock* ClientTable::FindOtherClient(const pz::WintabContextBlock* block) const {
    for (pz::WintabContextBlock* slot : slots_)
        if (slot != nullptr && slot != block) return slot;
    return nullptr;
}

}  // namespace ktpen
