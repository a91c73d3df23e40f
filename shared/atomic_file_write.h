// Replacing a settings file so that a crash at any moment leaves either the old or the new file whole.
#pragma once

#include <windows.h>

namespace pz {

// Writes `bytes` to "<path>.new" in the same directory, flushes it and moves it over `path` with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH. On failure `path` is untouched and the temporary
// file removed. A crash may leave "<path>.new" behind; RemoveLeftoverTemporary clears it.
bool ReplaceFileAtomically(const char* path, const void* bytes, DWORD size);

// ReplaceFileAtomically, tried again for a while when another program has `path` open; when that program
// lets others write but not delete (a reader sharing read and write), the file cannot be replaced, and it
// is written in place instead: the new bytes over the old in one write, the old ones put back if that
// write fails. False, with the system's error code for GetLastError, when neither could be done; `path`
// then holds its old content.
bool SaveFileWhole(const char* path, const void* bytes, DWORD size);

// Deletes the "<path>.new" a write killed midway left behind; `path` itself is always whole. For the
// writer's start, before any write of its own.
void RemoveLeftoverTemporary(const char* path);

}  // namespace pz
