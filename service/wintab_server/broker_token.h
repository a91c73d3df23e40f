// The token the handle broker runs with. Anyone who may duplicate handles out of a process can, through
// its pseudo-handle, get full access to the process itself; code put into the broker must therefore be
// worth no more than its author already has.
#pragma once

#include <windows.h>

namespace ktpen {

// A primary token derived from this process's: no privileges, this process's user and the administrators
// only for denying, every access checked a second time against Everyone alone, and the lowest integrity
// level where the system has one. nullptr when the system cannot make restricted tokens.
HANDLE CreateBrokerToken();

}  // namespace ktpen
