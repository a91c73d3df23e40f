// The library's hidden windows, which the service posts every context's messages to; each turns them
// into the program's messages. A context opened on the thread that owns the program's window gets a
// window on that thread: the program's own message loop then moves each packet on, with no second thread
// to wake. Any other context gets the window of the library's own thread.
#pragma once

#include <windows.h>

namespace wt32 {

// The window for a context the calling thread opens for `programWindow`; nullptr when none can be made.
// Each successful call is matched by one ReleaseRelay.
HWND AcquireRelay(HWND programWindow);
// A context of `relay` closed; the last one lets the window go (and the library's thread end).
void ReleaseRelay(HWND relay);
// Handles the service's messages waiting for `relay` when it belongs to the calling thread, so that a
// program that polls without pumping messages still gets its packets.
void PumpRelay(HWND relay);

}  // namespace wt32
