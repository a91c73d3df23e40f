/*
 * Narrows a handle to SYNCHRONIZE by duplicating it, closing the original only once the copy
 * exists.
 */
#include "waitable_handle.h"

namespace ktpen {

HANDLE KeepForWaiting(HANDLE handle) {
    HANDLE narrow = nullptr;
    if (handle == nullptr ||
        !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &narrow, SYNCHRONIZE, FALSE, 0))
        return handle;
    CloseHandle(handle);
    return narrow;
}

}  // namespace ktpen
