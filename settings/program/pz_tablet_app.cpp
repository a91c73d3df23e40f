/*
 * The program checks for a running copy and for a supported tablet, and readies the common
 * controls. It then runs the main dialog modally and returns FALSE, so the framework ends the
 * program once the dialog closes.
 */
#include "pz_tablet_app.h"

#include <commctrl.h>

#include "problem_message.h"
#include "pz_tablet_dlg.h"
#include "usb_probe_library.h"

namespace {

// Names the running copy; created at start and never closed, so it lives as long as the program.
constexpr char kSingleInstanceEvent[] = "quorvandelPzTabletEvent";

unsigned SystemMajorVersion() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    // Falls back to 6 when the query fails, the value osMajor_ starts with, so the version checks
    // then take their branches for 6 and above.
    return GetVersionExA(&version) ? version.dwMajorVersion : 6;
}

}  // namespace

BOOL CPzTabletApp::InitInstance() {
    HANDLE running = CreateEventA(nullptr, TRUE, FALSE, kSingleInstanceEvent);
    // Another copy created the event first, so this one quits without a message.
    if (running != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) return FALSE;
    language_ = pzui::InterfaceLanguage(GetSystemDefaultLangID());
    if (!pz::ProbeSupportedTablet(pz::ProbeLibraryNames::kWithFallback)) {
        pzui::ShowProblem(nullptr, language_, pzui::Problem::kNoTablet);
        return FALSE;
    }

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    osMajor_ = SystemMajorVersion();

    CPzTabletDlg dialog(*this);
    m_hMainWnd = nullptr;
    dialog.DoModal();
    return FALSE;
}

CPzTabletApp g_theApp;
