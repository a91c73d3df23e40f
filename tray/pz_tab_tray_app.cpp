#include "pz_tab_tray_app.h"

#include <commctrl.h>

#include "pz_tab_tray_dlg.h"
#include "wide_text.h"

namespace {

// Names the running copy; created at start and never closed, so it lives as long as the program.
constexpr char kSingleInstanceEvent[] = "quorvandelPzTabTrayEvent";

}  // namespace

BOOL CPzTabTrayApp::InitInstance() {
    HANDLE running = CreateEventA(nullptr, TRUE, FALSE, kSingleInstanceEvent);
    if (running == nullptr || GetLastError() == ERROR_ALREADY_EXISTS) return FALSE;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CPzTabTrayDlg dialog(pzui::SystemInterfaceLanguage());
    dialog.DoModal();
    return FALSE;
}

CPzTabTrayApp g_theApp;
