// A named block that only its creator writes and every other program, whatever its account, only reads.
#pragma once

#include <windows.h>

namespace pz {

// Creates the block with a descriptor allowing Everyone FILE_MAP_READ and nothing more, and returns a
// handle that may map it for writing. A block left from an earlier run (a client still holds it) is taken
// over: its owner lets itself in for the one open and shuts the door again. Falls back to default
// security (the creator's account alone); nullptr when the block cannot be had at all.
HANDLE CreateReadOnlyBlock(const char* name, DWORD size);

}  // namespace pz
