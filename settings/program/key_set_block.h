// The key service's KeySetBlock as the key pages use it: a copy of its record taken when a page is made,
// and the page's record written over its start at Save, followed by the save event.
#pragma once

#include <cstddef>

#include "records.h"

namespace pzui {

// Copies the first `bytes` bytes of the block into `record`; false when the block cannot be opened or
// mapped (the key service is not running).
bool ReadKeySetBlock(pz::KeySetRecord& record, size_t bytes);

// Copies the first `bytes` bytes of `record` over the block's start (nothing when the block cannot be
// opened), then sets "quorvandelSavePztabletBIN" so that the key service writes the key file.
void SaveKeySetBlock(const pz::KeySetRecord& record, size_t bytes);

}  // namespace pzui
