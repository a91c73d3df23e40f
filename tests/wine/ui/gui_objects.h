// The GDI and USER objects a process holds, counted from inside or outside it: GetGuiResources where the
// system answers it, and under Wine, which answers 0, the process's own GDI handle table and its windows.
#pragma once

#include <windows.h>

namespace uikit {

struct GuiObjects {
    DWORD gdi = 0;
    DWORD user = 0;
};

// `process` needs PROCESS_QUERY_INFORMATION and PROCESS_VM_READ.
GuiObjects CountGuiObjects(HANDLE process = GetCurrentProcess());

// The counts once they have held still for a few looks (a paint or a stroke in progress holds a few
// objects of its own), or the last ones after about three seconds.
GuiObjects SettledGuiObjects(HANDLE process);

}  // namespace uikit
