// Security of the kernel objects a service shares with the programs of every session and account.
// Each process and each shared object gets an Everyone entry allowing just what its openers do with it:
// the tablet service's own process only waiting, the handle broker that holds the Wintab handles
// duplication of them, a block clients only read reading.
#pragma once

#include <windows.h>

namespace pz {

// What Everyone may do with the tablet service's process: wait on it. Clients duplicate the Wintab handles
// out of the handle broker, never out of the service.
constexpr DWORD kTabletServiceProcessAccess = SYNCHRONIZE;
// What Everyone may do with the handle broker's process: duplicate the handles it holds and wait on it.
constexpr DWORD kHandleBrokerProcessAccess = PROCESS_DUP_HANDLE | SYNCHRONIZE;
// What Everyone may do with a shared block: map it for reading and writing, never change its security.
constexpr DWORD kSharedBlockAccess = FILE_MAP_READ | FILE_MAP_WRITE;
// A block that only its creator writes: the others map it for reading.
constexpr DWORD kReadOnlyBlockAccess = FILE_MAP_READ;

// Attributes every creator of a shared block passes first. All zero until WidenObjectSecurity succeeds,
// which makes a creation with it behave like default security.
extern SECURITY_ATTRIBUTES ObjectSecurity;

// Appends an Everyone entry allowing `processAccess` to the current process's DACL (an earlier Everyone
// entry is replaced, so a second call does not stack grants) and fills `attributes` with a descriptor
// holding the process's own entries plus Everyone allowed `objectAccess`. `attributes` must be zero or
// filled by this module; its old descriptor is freed. On failure returns false and leaves it as it was.
bool WidenObjectSecurity(SECURITY_ATTRIBUTES& attributes, DWORD processAccess, DWORD objectAccess);

// Fills `attributes` as WidenObjectSecurity does, without changing the process's DACL.
bool BuildObjectSecurity(SECURITY_ATTRIBUTES& attributes, DWORD objectAccess);

// Gives Everyone `access` on `process` (opened with READ_CONTROL and WRITE_DAC) after its own entries,
// replacing an earlier Everyone entry.
bool GrantEveryoneOnProcess(HANDLE process, DWORD access);

// Fills `attributes` with a descriptor whose one entry allows Everyone `access`: not even the creator's
// account gets more by name. The creator's own handle keeps the access it asked for at creation.
bool BuildEveryoneOnlySecurity(SECURITY_ATTRIBUTES& attributes, DWORD access);

// Fills `attributes` with a descriptor whose one entry allows the user of this process's token `access`:
// other accounts, whatever their session, cannot open the object.
bool BuildUserOnlySecurity(SECURITY_ATTRIBUTES& attributes, DWORD access);

// Frees the descriptor of attributes filled here and zeroes them.
void FreeObjectSecurity(SECURITY_ATTRIBUTES& attributes);

}  // namespace pz
