// The module that holds a program's templates, pictures, icons and strings. A program is told its own
// instance at start; a library that runs the framework inside another program (the Control Panel
// applet) is told its own at load. GetModuleHandle(nullptr) would name the host program there, where
// every load fails.
#pragma once

#include <windows.h>

// The module told last; before that, the module the framework's code is linked into.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
