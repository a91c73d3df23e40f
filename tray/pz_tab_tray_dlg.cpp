/*
 * Runs the tray program's hidden dialog. Setup loads the icons, registers for HID arrivals, builds
 * the notification icon, reads the show flag from the settings block and then probes for a tablet.
 * From then on each event (the settings program's message, a device change, the retry timer, a new
 * taskbar, Exit or close) goes to state_, and the command it returns goes straight to
 * trayIcon_->Carry, which keeps state_'s record of the icon in step with what was sent to the
 * shell.
 */
#include "pz_tab_tray_dlg.h"

#include <dbt.h>

#include "artwork_ids.h"
#include "device_change.h"
#include "object_names.h"
#include "resource_module.h"
#include "settings_block_view.h"
#include "tray_ids.h"
#include "usb_probe_library.h"
#include "wide_text.h"
#include "win_app.h"

namespace {

constexpr UINT kTrayIconId = 123;
constexpr UINT_PTR kProbeRetryTimer = 1;
constexpr UINT kProbeRetryMs = 1000;

// The probe is run afresh on every call, so each device change sees the tablets present at that
// moment.
bool TabletPresent() {
    return pz::ProbeSupportedTablet(pz::ProbeLibraryNames::kWithFallback);
}

// The size comes from the system metrics, so one resource serves both the large and the small
// icon.
HICON LoadProgramIcon(int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), 0));
}

}  // namespace

// The texts are chosen once, by language, and kept for the tip and every later menu.
CPzTabTrayDlg::CPzTabTrayDlg(pzui::UiLanguage language) : CDialog(IDD_TRAY), texts_(pztray::TextsFor(language)) {}

CPzTabTrayDlg::~CPzTabTrayDlg() {
    // Each icon is destroyed only if its load succeeded.
    if (icon_ != nullptr) DestroyIcon(icon_);
    if (smallIcon_ != nullptr) DestroyIcon(smallIcon_);
}

BOOL CPzTabTrayDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    icon_ = LoadProgramIcon(SM_CXICON, SM_CYICON);
    smallIcon_ = LoadProgramIcon(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    // The dialog's window exists by now, so it can be registered for device messages and can own
    // the icon.
    arrivals_ = std::make_unique<HidArrivalNotification>(m_hWnd);
    // smallIcon_ must already be loaded, since the shell icon is built from it.
    trayIcon_ = std::make_unique<NotificationIcon>(m_hWnd, kTrayIconId, pz::kMsgShellToTrayIcon, smallIcon_, texts_);
    {
        // The view lives only inside this block, for the one read; when it cannot be opened, Start
        // gets false and the flag becomes 0.
        const pz::SettingsBlockView block(pz::BlockAccess::kReadWrite);
        state_.Start(block.IsOpen(), block.IsOpen() ? block.Read(&pz::SettingsRecord::ShowTrayIcon) : 0);
    }
    ShowWindow(m_hWnd, SW_HIDE);
    // The probe comes after Start, because AfterStartProbe tests the show flag that Start sets.
    ProbeAtStart();
    return TRUE;
}

void CPzTabTrayDlg::ProbeAtStart() {
    // A tablet being set up may answer the probe a moment later: one more try after a second, on a
    // timer so that the window keeps taking messages meanwhile.
    if (TabletPresent())
        trayIcon_->Carry(state_.AfterStartProbe(true));
    else
        SetTimer(m_hWnd, kProbeRetryTimer, kProbeRetryMs, nullptr);
}

void CPzTabTrayDlg::OnPaint() {
    if (IsIconic(m_hWnd)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hWnd, &paint);
        RECT client;
        GetClientRect(m_hWnd, &client);
        // Centers the icon, rounding up: a client area 100 wide with a 32-pixel icon gives (100 -
        // 32 + 1) / 2 = 34.
        DrawIconEx(dc, (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2,
                   (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2, icon_, 0, 0, 0, nullptr, DI_NORMAL);
        EndPaint(m_hWnd, &paint);
    } else {
        CDialog::OnPaint();
    }
    // Every paint ends by hiding the window again, whether it was minimized or not.
    ShowWindow(m_hWnd, SW_HIDE);
}

void CPzTabTrayDlg::OnCancel() {
    Finish(IDCANCEL);
}

void CPzTabTrayDlg::Finish(INT_PTR result) {
    // The icon is removed first, while the window that owns it still exists.
    trayIcon_->Carry(state_.OnExit());
    for (const char* caption : pztray::kWindowsClosedOnExit)
        if (HWND window = FindWindowA(nullptr, caption); window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
    EndDialog(result);
}

bool CPzTabTrayDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (pztray::MenuActionFor(LOWORD(wParam))) {
        case pztray::TrayMenuAction::kOptions:
            // SW_SHOWNA shows the started program without activating it.
            WinExec(pztray::kOptionsCommandLine, SW_SHOWNA);
            return true;
        case pztray::TrayMenuAction::kExit:
            Finish(IDOK);
            return true;
        case pztray::TrayMenuAction::kNone:
            break;
    }
    // Commands that are not the menu's go on to the dialog's own handling.
    return CDialog::OnCommand(wParam, lParam);
}

void CPzTabTrayDlg::OnIconMouse(UINT mouseMessage) {
    if (pztray::OpensMenu(mouseMessage)) ShowMenu();
}

void CPzTabTrayDlg::ShowMenu() {
    HMENU menu = LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_TRAY_MENU));
    if (menu == nullptr) return;
    HMENU popup = GetSubMenu(menu, 0);
    // The menu's item texts are replaced at each opening with the texts for the chosen language.
    ModifyMenuW(popup, IDM_TRAY_OPTIONS, MF_BYCOMMAND | MF_STRING, IDM_TRAY_OPTIONS,
                pzui::Wide(texts_.options).c_str());
    ModifyMenuW(popup, IDM_TRAY_EXIT, MF_BYCOMMAND | MF_STRING, IDM_TRAY_EXIT, pzui::Wide(texts_.exit).c_str());
    POINT cursor;
    GetCursorPos(&cursor);
    // The menu closes when the user clicks elsewhere only if its owner is the foreground window.
    SetForegroundWindow(m_hWnd);
    TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, 0, m_hWnd, nullptr);
    // The posted empty message gives the window one more message after the menu closes; it pairs
    // with SetForegroundWindow so that the tray menu works again on the next opening.
    PostMessageW(m_hWnd, WM_NULL, 0, 0);
    // Destroying the loaded menu also frees its popup.
    DestroyMenu(menu);
}

void CPzTabTrayDlg::OnDeviceChange(WPARAM event, LPARAM lParam) {
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
    // A null header gives a null pointer, which ClassifyDeviceChange treats as ignored.
    const auto* deviceType = header != nullptr ? reinterpret_cast<const uint32_t*>(&header->dbch_devicetype) : nullptr;
    switch (pztray::ClassifyDeviceChange(static_cast<uint32_t>(event), deviceType)) {
        case pztray::DeviceChange::kArrival:
            trayIcon_->Carry(state_.OnDeviceArrival(TabletPresent()));
            break;
        case pztray::DeviceChange::kRemoval:
            trayIcon_->Carry(state_.OnDeviceRemoval(TabletPresent()));
            break;
        case pztray::DeviceChange::kIgnored:
            break;
    }
}

bool CPzTabTrayDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    // Compared before the switch, because a registered message has no fixed value to use as a case
    // label.
    if (message == NotificationIcon::TaskbarCreatedMessage()) {
        trayIcon_->Carry(state_.OnTaskbarCreated());
        return true;
    }
    switch (message) {
        case pz::kMsgSettingsToTrayIcon:
            trayIcon_->Carry(state_.OnShowMessage(static_cast<uint32_t>(wParam)));
            // Answers the settings program's message with 1.
            result = 1;
            return true;
        case pz::kMsgShellToTrayIcon:
            OnIconMouse(static_cast<UINT>(lParam));
            return true;
        case WM_DEVICECHANGE:
            OnDeviceChange(wParam, lParam);
            result = TRUE;
            return true;
        case WM_TIMER:
            // Any other timer falls through to default handling.
            if (wParam != kProbeRetryTimer) return false;
            // The retry runs once: the timer is stopped before the second probe, and that probe's
            // result is final.
            KillTimer(m_hWnd, kProbeRetryTimer);
            trayIcon_->Carry(state_.AfterStartProbe(TabletPresent()));
            return true;
        case WM_WINDOWPOSCHANGING:
            // The window is never shown: the modal loop's showing of it is taken back before it happens.
            if (auto* position = reinterpret_cast<WINDOWPOS*>(lParam); position->flags & SWP_SHOWWINDOW) {
                // Dropping the show flag keeps the window hidden, and SWP_NOACTIVATE stops it from
                // taking the focus.
                position->flags &= ~SWP_SHOWWINDOW;
                position->flags |= SWP_NOACTIVATE;
            }
            return false;
        default:
            return false;
    }
}
