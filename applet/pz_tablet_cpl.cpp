// PzTablet.cpl, the Control Panel entry that starts the settings program. The library loads only while a
// supported tablet is plugged in, so that the Control Panel lists the entry only then.
#include <windows.h>

#include <cpl.h>

#include "cpl_answers.h"
#include "system_program.h"
#include "usb_probe_library.h"

namespace {

// The names, the description and the icon are this library's own resources, not the host program's.
HINSTANCE g_appletModule = nullptr;

void FillInquiry(CPLINFO* info) {
    info->idIcon = pzcpl::kAppletIconId;
    info->idName = pzcpl::kAppletNameId;
    info->idInfo = pzcpl::kAppletDescriptionId;
    info->lData = 0;
}

void FillNewInquiry(NEWCPLINFOA* info) {
    *info = NEWCPLINFOA{};
    info->dwSize = sizeof *info;
    info->hIcon = LoadIconA(g_appletModule, MAKEINTRESOURCEA(pzcpl::kAppletIconId));
    LoadStringA(g_appletModule, pzcpl::kAppletNameId, info->szName, pzcpl::kNameChars);
    LoadStringA(g_appletModule, pzcpl::kAppletDescriptionId, info->szInfo, pzcpl::kDescriptionChars);
}

static_assert(sizeof(NEWCPLINFOA) == pzcpl::kNewInquireSize || sizeof(void*) != 4, "the 32-bit ANSI new inquiry");

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    g_appletModule = instance;
    return pz::ProbeSupportedTablet(pz::ProbeLibraryNames::kPrimaryOnly) ? TRUE : FALSE;
}

extern "C" LONG APIENTRY CPlApplet(HWND, UINT message, LPARAM, LPARAM lParam2) {
    const pzcpl::CplAnswer answer = pzcpl::AnswerFor(message);
    switch (answer.action) {
        case pzcpl::CplAction::kFillInquiry:
            if (lParam2 != 0) FillInquiry(reinterpret_cast<CPLINFO*>(lParam2));
            break;
        case pzcpl::CplAction::kFillNewInquiry:
            if (lParam2 != 0) FillNewInquiry(reinterpret_cast<NEWCPLINFOA*>(lParam2));
            break;
        case pzcpl::CplAction::kStartSettingsProgram:
            pz::StartSystemProgram(pzcpl::kSettingsProgramName, nullptr);
            break;
        case pzcpl::CplAction::kNone:
            break;
    }
    return answer.result;
}
