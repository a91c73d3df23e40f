/*
 * Runs the main settings window: the pen page built into the dialog itself, navigation to the
 * other pages held in pages_, and Save/Cancel for the program. Pen-page options go into the
 * service's settings block at once through WriteSetting, except the double-click time, which goes
 * straight to the system. The settings block and Wintab must both open in OnInitDialog, or the
 * window ends before it shows. Two timers drive the rest: one re-reads tablet properties each
 * second, and the other finishes start-up after the first paint. Mouse messages read the queued
 * Wintab packets and pass them to testArea_.
 */
#include "pz_tablet_dlg.h"

#include <commctrl.h>

#include <utility>
#include <vector>

#include "apply_captions.h"
#include "artwork_ids.h"
#include "main_window_ids.h"
#include "main_window_texts.h"
#include "object_names.h"
#include "problem_message.h"
#include "pz_tablet_app.h"
#include "resource_module.h"
#include "scoped_gdi.h"
#include "slider_values.h"
#include "tray_notification.h"

using pzui::NavButton;
using pzui::Page;

namespace {

// Where the pressure curve control is created in the main window.
constexpr POINT kCurvePlace{280, 28};
// Thumb frame size passed with IDB_SLIDER_THUMB to both sliders.
constexpr int kThumbFrameWidth = 12;
constexpr int kThumbFrameHeight = 22;
// Shade settings shared by the Default and Clear buttons.
constexpr unsigned kShadeGranularity = 8;
constexpr unsigned kShadeHighlight = 10;
// How often the window looks again at the opened tablet's properties (a tablet plugged in after the
// start, or another one swapped in).
constexpr UINT_PTR kTabletWatchTimer = 1;
constexpr UINT kTabletWatchMs = 1000;
// Work the first picture does not need waits until it is on the screen: a timer message comes only when
// no window of the thread has anything left to paint.
constexpr UINT_PTR kAfterFirstPaintTimer = 2;
constexpr UINT kAfterFirstPaintMs = USER_TIMER_MINIMUM;

}  // namespace

CPzTabletDlg::CPzTabletDlg(CPzTabletApp& app) : SkinDialog(IDD_PZTABLET), app_(app), language_(app.Language()) {}

CPzTabletDlg::~CPzTabletDlg() {
    // The icon is loaded in OnInitDialog and used for both WM_SETICON sizes, so it is destroyed
    // once, here.
    if (icon_ != nullptr) DestroyIcon(icon_);
}

void CPzTabletDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_CLEAR, clear_);
    DDX_Control(dx, IDC_PRESSURE_DEFAULT, default_);
    DDX_Control(dx, IDC_NAV_MAPPING, navMapping_);
    DDX_Control(dx, IDC_NAV_KEYS, navKeys_);
    DDX_Control(dx, IDC_NAV_PEN, navPen_);
    DDX_Control(dx, IDC_NAV_ABOUT, navAbout_);
    DDX_Control(dx, IDC_SAVE, save_);
    DDX_Control(dx, IDC_CANCEL, cancel_);
    DDX_Control(dx, IDC_SHOW_TRAY_ICON, showTrayIcon_);
    DDX_Control(dx, IDC_DISABLE_RIGHT_KEY, disableRightKey_);
    DDX_Control(dx, IDC_PRESSURE_SLIDER, pressure_);
    DDX_Control(dx, IDC_CLICK_SLIDER, clickSpeed_);
}

BOOL CPzTabletDlg::OnInitDialog() {
    SkinDialog::OnInitDialog();
    // Without the service's block or without Wintab there is nothing to set: say why and end before
    // showing.
    const bool blockOpen = OpenSettingsBlock();
    // The block is tried first: a failed block reports kServiceNotRunning and Wintab is never
    // opened, while an open block with a failed Wintab reports kNoWintab.
    if (!blockOpen || !wintab_.Open(m_hWnd)) {
        pzui::ShowProblem(nullptr, language_, blockOpen ? pzui::Problem::kNoWintab : pzui::Problem::kServiceNotRunning);
        // EndDialog inside OnInitDialog ends the modal loop before the window appears.
        EndDialog(IDOK);
        return TRUE;
    }
    // Kept so that Cancel can put the system-wide double-click time back.
    startDoubleClickMs_ = GetDoubleClickTime();
    ApplySkin();
    curve_.Create(m_hWnd, kCurvePlace.x, kCurvePlace.y);
    testArea_.Attach(m_hWnd, IDC_TEST_AREA);
    // Runs once now so the tilt indicator is right before the first paint; the watch timer repeats
    // it.
    FollowTabletProperties();
    SetTimer(m_hWnd, kTabletWatchTimer, kTabletWatchMs, nullptr);
    SetTimer(m_hWnd, kAfterFirstPaintTimer, kAfterFirstPaintMs, nullptr);
    // A null handle here makes the double-click picture handler ignore every double-click.
    clickPicture_ = GetDlgItem(m_hWnd, IDC_CLICK_PICTURE);
    SetUpPenPage();
    // The curve takes the slider position that SetUpPenPage just read from the block.
    curve_.SetLevel(pressure_.GetPos());
    // SetCaptions writes the slider's level back into the block, so it must follow SetUpPenPage.
    SetCaptions();
    icon_ = static_cast<HICON>(
        LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    return TRUE;
}

bool CPzTabletDlg::OpenSettingsBlock() {
    settings_ = std::make_unique<pz::SettingsBlockView>(pz::BlockAccess::kReadWrite);
    if (settings_->IsOpen()) return true;
    // A view that fails to open is dropped, so settings_ stays null when the block is not
    // available.
    settings_.reset();
    return false;
}

void CPzTabletDlg::ApplySkin() {
    // Start state is the pen page: its background and its marked navigation button.
    SetBackground(IDB_BACK_PEN);
    MarkNavigation(NavButton::kPen);
    navPen_.SetIcon(IDI_NAV_PEN);
    navMapping_.SetIcon(IDI_NAV_MAPPING);
    navKeys_.SetIcon(IDI_NAV_KEYS);
    navAbout_.SetIcon(IDI_NAV_ABOUT);
    save_.SetIcon(IDI_NAV_SAVE);
    cancel_.SetIcon(IDI_NAV_CANCEL);
    for (pzui::SkinButton* button : {&navPen_, &navMapping_, &navKeys_, &navAbout_, &save_, &cancel_})
        button->SetTransparent(false);
    // From major version 6 on, the cached backgrounds are dropped once, here; below 6, OnPaint
    // drops them before every paint.
    if (app_.OsMajorVersion() >= 6) DropNavigationBackgrounds();
    for (pzui::ShadeButton* button : {&default_, &clear_})
        button->SetShade(pzui::ShadeButton::kSoftBump, kShadeGranularity, kShadeHighlight, 0, RGB(0, 0, 0));
}

void CPzTabletDlg::DropNavigationBackgrounds() {
    for (pzui::SkinButton* button : {&navPen_, &navMapping_, &navKeys_, &navAbout_, &save_, &cancel_})
        button->DropCachedBackground();
}

void CPzTabletDlg::SetUpPenPage() {
    pressure_.SetThumb(IDB_SLIDER_THUMB, kThumbFrameWidth, kThumbFrameHeight);
    pressure_.SetChannel(IDB_CHANNEL_EMPTY_PRESSURE, IDB_CHANNEL_FILLED_PRESSURE);
    pressure_.SetRange(0, pzui::kPressureSliderMax);
    pressure_.SetLineSize(0);
    clickSpeed_.SetThumb(IDB_SLIDER_THUMB, kThumbFrameWidth, kThumbFrameHeight);
    clickSpeed_.SetChannel(IDB_CHANNEL_EMPTY_CLICK, IDB_CHANNEL_FILLED_CLICK);
    clickSpeed_.SetRange(0, pzui::kClickSliderMax);
    clickSpeed_.SetLineSize(0);
    // The click slider starts from the system's current double-click time, not from the settings
    // block.
    clickSpeed_.SetPos(pzui::ClickSliderPosition(GetDoubleClickTime()));

    pressure_.SetPos(settings_->Read(&pz::SettingsRecord::PressureLevel));
    const bool trayIcon = settings_->Read(&pz::SettingsRecord::ShowTrayIcon) != 0;
    showTrayIcon_.SetCheck(trayIcon ? BST_CHECKED : BST_UNCHECKED);
    // The tray program is told the stored choice at start, as well as on every toggle.
    pzui::NotifyTrayProgram(trayIcon);
    // Only a stored 1 checks this box, whereas the tray option treats any non-zero value as on.
    const bool rightKeyOff = settings_->Read(&pz::SettingsRecord::DisableRightKey) == 1;
    disableRightKey_.SetCheck(rightKeyOff ? BST_CHECKED : BST_UNCHECKED);
}

void CPzTabletDlg::FinishStart() {
    // The timer is killed before anything else, so this work runs only once; the tooltips and the
    // Wintab connection wait until after the first paint.
    KillTimer(m_hWnd, kAfterFirstPaintTimer);
    pressure_.AddTooltip();
    clickSpeed_.AddTooltip();
    wintab_.Connect();
    // The activation that showed the window came before; its context goes to the top now.
    if (GetActiveWindow() == m_hWnd) wintab_.Overlap(true);
}

void CPzTabletDlg::SetCaptions() {
    pzui::ApplyCaptions(m_hWnd, pzui::kMainWindowCaptions, pzui::kMainWindowCaptionCount, language_);
    // A stored level outside the slider's range comes back into it here.
    const int level = pressure_.GetPos();
    WriteSetting(&pz::SettingsRecord::PressureLevel, level);
    ShowPressureLevel(level);
}

// ---- Navigation ----

pzui::TabletFacts CPzTabletDlg::Tablet() const {
    // Read fresh on each navigation, so the plan uses the keypad flag and product id as the block
    // holds them now.
    return {settings_->Read(&pz::SettingsRecord::HasKeypad) != 0, settings_->Read(&pz::TabletProperties::ProductId)};
}

pzui::PageContext CPzTabletDlg::Context() {
    // Each page gets the main window and the same block view the main window writes through.
    return {m_hWnd, *settings_};
}

void CPzTabletDlg::Navigate(NavButton button) {
    // PlanNavigation picks the background, the pages to close and the page to show from the button
    // and the tablet's facts.
    const pzui::NavigationPlan plan = pzui::PlanNavigation(button, Tablet());
    SetBackground(plan.background);
    MarkNavigation(button);
    // Going to the pen page clears ManualAreaWindow in the block before any page closes.
    if (button == NavButton::kPen) WriteSetting(&pz::SettingsRecord::ManualAreaWindow, 0);
    // Old pages close before the new one is shown.
    for (Page page : plan.close) ClosePage(page);
    if (plan.show) {
        ShowPage(*plan.show);
        return;
    }
    // Closing the Mapping page handed the pen to other programs; the pen page's test area wants it back,
    // and the main window, active all along, hears no new activation that would take it.
    TakePen();
}

void CPzTabletDlg::TakePen() {
    if (!wintab_.IsOpen()) return;
    wintab_.Overlap(true);
    // Overlap first brings this window's context to the top, and then the test area claims the
    // pen.
    pzui::TestAreaContext::Handover(pzui::PenHandover::kTake);
}

void CPzTabletDlg::MarkNavigation(NavButton button) {
    const std::pair<NavButton, pzui::SkinButton*> buttons[] = {{NavButton::kPen, &navPen_},
                                                               {NavButton::kMapping, &navMapping_},
                                                               {NavButton::kKeys, &navKeys_},
                                                               {NavButton::kAbout, &navAbout_}};
    // Marks the matching navigation button and clears the other three.
    for (const auto& [which, control] : buttons) control->SetMarked(which == button);
}

void CPzTabletDlg::ShowPage(Page page) {
    // Open returns a page that is already open unchanged, so showing it again only places it and
    // shows it.
    pzui::SubPage* shown = pages_.Open(page, Context());
    if (shown == nullptr) return;
    // Placed before it shows, so that it never appears for a moment at its template's place; shown without
    // activation, so that the main window stays the active one and a later click there need not activate
    // it again (which, under Wine without a window manager, raised it above its own pages).
    PlaceOpenPages();
    ShowWindow(shown->Window(), SW_SHOWNA);
}

void CPzTabletDlg::ClosePage(Page page) {
    // Nothing more to do when no page of that kind existed.
    if (!pages_.Close(page)) return;
    if (pzui::HandsPenBackOnClose(page)) {
        // For pages that hand the pen back, ManualAreaWindow is cleared in the block before the
        // test area gives the pen away.
        WriteSetting(&pz::SettingsRecord::ManualAreaWindow, 0);
        pzui::TestAreaContext::Handover(pzui::PenHandover::kGive);
    }
}

void CPzTabletDlg::PlaceOpenPages() {
    RECT pen;
    // Pages are placed from the pen button's screen rectangle, so they follow the main window when
    // it moves.
    GetWindowRect(navPen_.GetSafeHwnd(), &pen);
    for (Page page : pzui::kAllPages) {
        const pzui::SubPage* open = pages_.Find(page);
        if (open == nullptr) continue;
        const pzui::ScreenPoint corner = pzui::PagePlacement(page, pen.right, pen.top);
        SetWindowPos(open->Window(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CPzTabletDlg::Finish(bool save) {
    // PlanFinish sees every kind that still holds a page object, including those whose window is
    // gone.
    const pzui::FinishPlan plan = pzui::PlanFinish(pages_.Kinds());
    // Pages listed to close first are dropped without Save or Cancel.
    for (Page page : plan.closeFirst) pages_.Close(page);
    // When a page is to be finished, Save or Cancel ends only that page, the main window goes back
    // to the pen page, and the program keeps running.
    if (plan.finish) {
        SetBackground(IDB_BACK_PEN);
        MarkNavigation(NavButton::kPen);
        pages_.Finish(*plan.finish, save);
        return;
    }
    // A save that did not happen keeps the window open, so that nothing the user set is lost unnoticed.
    pzui::Problem problem = pzui::Problem::kSaveNoAnswer;
    // Cancel sends no request; a save whose outcome is kSaved or kUnconfirmed falls through to
    // closing.
    if (save && pzui::SaveProblem(pz::RequestSettingsSave(), problem)) {
        pzui::ShowProblem(m_hWnd, language_, problem);
        return;
    }
    // The double-click time acts system wide at once; leaving without saving puts back the one found.
    if (!save && GetDoubleClickTime() != startDoubleClickMs_) SetDoubleClickTime(startDoubleClickMs_);
    EndDialog(save ? IDOK : IDCANCEL);
}

void CPzTabletDlg::OnOK() {
    Finish(true);
}

void CPzTabletDlg::OnCancel() {
    Finish(false);
}

// ---- Pen page ----

void CPzTabletDlg::ShowPressureLevel(int level) {
    pzui::SetCaption(m_hWnd, IDC_SENSITIVITY_LABEL, pzui::SensitivityLabel(language_, level).c_str());
}

void CPzTabletDlg::OnPressureChanged() {
    const int level = pressure_.GetPos();
    // Posted to the curve's queue, whereas OnPressureDefault calls SetLevel directly.
    PostMessageW(curve_.GetSafeHwnd(), pzui::kCurveSetLevel, static_cast<WPARAM>(level), 0);
    WriteSetting(&pz::SettingsRecord::PressureLevel, level);
    ShowPressureLevel(level);
}

void CPzTabletDlg::OnPressureDefault() {
    // The default is written first, and then the slider, the curve and the label are moved to
    // match it.
    WriteSetting(&pz::SettingsRecord::PressureLevel, pzui::kPressureLevelDefault);
    pressure_.SetPos(pzui::kPressureLevelDefault);
    curve_.SetLevel(pzui::kPressureLevelDefault);
    ShowPressureLevel(pzui::kPressureLevelDefault);
}

void CPzTabletDlg::OnClickSpeedChanged() {
    // The double-click time takes effect system-wide at once and is not written into the block;
    // Finish restores it on Cancel.
    SetDoubleClickTime(pzui::DoubleClickTimeAt(clickSpeed_.GetPos()));
}

// Called when a drag or keyboard step ends, not for each position in between.
void CPzTabletDlg::OnSliderChangeEnded(int sliderId) {
    if (sliderId == IDC_PRESSURE_SLIDER) OnPressureChanged();
    if (sliderId == IDC_CLICK_SLIDER) OnClickSpeedChanged();
}

void CPzTabletDlg::OnTrayIconOption() {
    const bool on = showTrayIcon_.GetCheck() == BST_CHECKED;
    WriteSetting(&pz::SettingsRecord::ShowTrayIcon, on ? 1 : 0);
    pzui::NotifyTrayProgram(on);
}

void CPzTabletDlg::OnRightKeyOption() {
    // Writes 1 when checked and 0 otherwise, which SetUpPenPage reads back with its == 1 test.
    WriteSetting(&pz::SettingsRecord::DisableRightKey, disableRightKey_.GetCheck() == BST_CHECKED ? 1 : 0);
}

HWND CPzTabletDlg::ChildAt(POINT point) const {
    // ChildWindowFromPoint counts hidden and disabled children too, and returns the dialog itself
    // for a point inside it that is on no child.
    return ChildWindowFromPoint(m_hWnd, point);
}

void CPzTabletDlg::OnClickPictureDoubleClick(POINT point) {
    // Each double-click on the picture switches between the on and off artwork.
    if (clickPicture_ == nullptr || ChildAt(point) != clickPicture_) return;
    const UINT picture = nextClickPictureOn_ ? IDB_DOUBLE_CLICK_ON : IDB_DOUBLE_CLICK_OFF;
    nextClickPictureOn_ = !nextClickPictureOn_;
    pzui::ImageStrip shown;
    if (!shown.Load(picture)) return;
    RECT client;
    GetClientRect(clickPicture_, &client);
    WindowDC target(clickPicture_);
    // Drawn straight into the control's window DC, so the control's next repaint draws over it.
    shown.StretchTo(target.Get(), client.right, client.bottom);
}

void CPzTabletDlg::FollowTabletProperties() {
    // Only a stored 1 shows the indicator; ShowTiltIndicator ignores repeats, so this
    // once-a-second call changes nothing while the value stays the same.
    testArea_.ShowTiltIndicator(settings_->Read(&pz::SettingsRecord::HasTilt) == 1);
}

void CPzTabletDlg::OnLeftButtonDown(POINT point) {
    // Only a press on the test area starts a stroke at the pointer, and then wintab_'s queued
    // packets are discarded.
    if (testArea_.GetSafeHwnd() == nullptr || ChildAt(point) != testArea_.GetSafeHwnd()) return;
    testArea_.StartStroke();
    wintab_.Discard();
}

void CPzTabletDlg::OnMouseMove(UINT keys, POINT point) {
    HWND child = ChildAt(point);
    if (child == nullptr) return;
    // At most kPacketBatch packets are read per mouse move.
    pzui::TestAreaPacket packets[pzui::kPacketBatch];
    const int count = wintab_.Read(packets);
    if (count <= 0) return;
    // A mark needs the left button held alone, with no other key, over the test area, while tilt
    // follows the packets wherever the mouse moves.
    if (child == testArea_.GetSafeHwnd() && keys == MK_LBUTTON) testArea_.Mark(packets, count);
    testArea_.ShowTilt(wintab_.Scale(), packets, count);
}

// ---- Messages ----

bool CPzTabletDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only button clicks are handled here; every other command goes to the base dialog.
    if (HIWORD(wParam) != BN_CLICKED) return SkinDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case IDC_NAV_PEN:
            Navigate(NavButton::kPen);
            return true;
        case IDC_NAV_MAPPING:
            Navigate(NavButton::kMapping);
            return true;
        case IDC_NAV_KEYS:
            Navigate(NavButton::kKeys);
            return true;
        case IDC_NAV_ABOUT:
            Navigate(NavButton::kAbout);
            return true;
        case IDC_SHOW_TRAY_ICON:
            OnTrayIconOption();
            return true;
        case IDC_DISABLE_RIGHT_KEY:
            OnRightKeyOption();
            return true;
        case IDC_PRESSURE_DEFAULT:
            OnPressureDefault();
            return true;
        case IDC_CLEAR:
            testArea_.Clear();
            return true;
        default:
            return SkinDialog::OnCommand(wParam, lParam);
    }
}

void CPzTabletDlg::OnPaint() {
    // Any repaint resets the toggle, so the next double-click on the picture shows the on artwork.
    nextClickPictureOn_ = true;
    if (IsIconic(m_hWnd)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hWnd, &paint);
        RECT client;
        GetClientRect(m_hWnd, &client);
        // Centres the icon when minimized, and the +1 rounds an odd difference up: a client 33
        // wide with an icon 32 wide gives x 1.
        const int x = (client.right - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.bottom - GetSystemMetrics(SM_CYICON) + 1) / 2;
        DrawIcon(dc, x, y, icon_);
        EndPaint(m_hWnd, &paint);
        return;
    }
    if (app_.OsMajorVersion() < 6) DropNavigationBackgrounds();
    SkinDialog::OnPaint();
}

bool CPzTabletDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    // The signed 16-bit casts keep the negative coordinates of points left of or above the client
    // area; the point is computed for every message but used only by the mouse messages.
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // A released slider capture ends a mouse drag and is handled like TB_ENDTRACK.
            if (header->code == NM_RELEASEDCAPTURE) OnSliderChangeEnded(static_cast<int>(header->idFrom));
            break;
        }
        case WM_HSCROLL:
            // Every change of position ends with TB_ENDTRACK, the keyboard's (arrows, Page Up/Down, Home,
            // End) as well as the mouse's.
            if (LOWORD(wParam) == TB_ENDTRACK) OnSliderChangeEnded(::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)));
            break;
        case WM_TIMER:
            if (wParam == kTabletWatchTimer) FollowTabletProperties();
            if (wParam == kAfterFirstPaintTimer) FinishStart();
            break;
        case WM_LBUTTONDOWN:
            OnLeftButtonDown(point);
            break;
        case WM_MOUSEMOVE:
            OnMouseMove(static_cast<UINT>(wParam), point);
            break;
        case WM_LBUTTONDBLCLK:
            OnClickPictureDoubleClick(point);
            break;
        case WM_MOVE:
            PlaceOpenPages();
            break;
        case WM_ACTIVATE:
            // Wintab's context is raised while the window is active and lowered when it loses
            // activation.
            wintab_.Overlap(LOWORD(wParam) != WA_INACTIVE);
            break;
        case WM_QUERYDRAGICON:
            // Dragging the minimized window shows the program icon.
            result = reinterpret_cast<INT_PTR>(icon_);
            return true;
        case pz::kMsgMappingToMainTakePen:
            // A page's message asks for the pen back only with lParam 1, and it is answered 1
            // either way.
            if (lParam == 1) TakePen();
            result = 1;
            return true;
        case WM_DESTROY:
            // Stops the watch timer and destroys every page window while this window still exists,
            // then closes Wintab.
            KillTimer(m_hWnd, kTabletWatchTimer);
            pages_.CloseAll();
            wintab_.Close();
            break;
        default:
            break;
    }
    // Every message except the two that return early also reaches the base dialog, handled here or
    // not.
    return SkinDialog::OnMessage(message, wParam, lParam, result);
}
