// Where the Wintab control block is. Its standard name is open to anyone while the service is stopped:
// a program that makes a block of that name first keeps a writable view of it, so a starting service that
// finds one makes its block under a name nobody can foresee and names that in the registry, where our
// Wintab32.dll looks first.
#pragma once

#include <windows.h>

#include <string>

namespace pz {

// A name for the control block nobody can have made before: the standard name and a random suffix.
std::string FreshWintabControlBlockName();

// Names `name` as the control block's place, or, with nullptr, the standard name again. False when the
// registry cannot be written.
bool PublishWintabControlBlockName(const char* name);

// The control block: where the registry names it, else under the standard name (by the name rule).
HANDLE OpenWintabControlBlock(DWORD access);

}  // namespace pz
