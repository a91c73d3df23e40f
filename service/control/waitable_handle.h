// Handles of threads and processes that the service keeps only to wait for their end.
#pragma once

#include <windows.h>

namespace ktpen {

// Replaces `handle` by one that can only be waited on (SYNCHRONIZE) and closes the original, so that a
// kept handle is worth nothing beyond the wait. Keeps the original when no narrower copy can be made.
HANDLE KeepForWaiting(HANDLE handle);

}  // namespace ktpen
