// A named block that only its creator writes and every other program, whatever its account, only reads.
#pragma once

#include <windows.h>

namespace pz {

// Creates the block with a descriptor allowing Everyone FILE_MAP_READ and nothing more, and returns a
// handle that may map it for writing. Falls back to default security (the creator's account alone). A
// block of that name that exists already is not used: whoever made it may keep a writable view of it
// whatever its descriptor says now. nullptr then, with GetLastError ERROR_ALREADY_EXISTS, and when the
// block cannot be had at all.
HANDLE CreateReadOnlyBlock(const char* name, DWORD size);

}  // namespace pz
