#include "pz_tablet_dlg.h"

#include <commctrl.h>

#include <vector>

#include "artwork_ids.h"
#include "main_window_ids.h"
#include "main_window_texts.h"
#include "object_names.h"
#include "pressure_curve_widget.h"
#include "problem_message.h"
#include "pz_tablet_app.h"
#include "settings_block_view.h"
#include "slider_values.h"
#include "tilt_indicator.h"
#include "tray_notification.h"
#include "wide_text.h"

using pzui::NavButton;
using pzui::Page;

namespace {

constexpr POINT kCurvePlace{280, 28};
constexpr int kThumbFrameWidth = 12;
constexpr int kThumbFrameHeight = 22;
constexpr unsigned kShadeGranularity = 8;
constexpr unsigned kShadeHighlight = 10;

size_t PageIndex(Page page) {
    return static_cast<size_t>(page);
}

}  // namespace

CPzTabletDlg::CPzTabletDlg(CPzTabletApp& app) : SkinDialog(IDD_PZTABLET), app_(app), language_(app.Language()) {}

CPzTabletDlg::~CPzTabletDlg() {
    CloseSettingsBlock();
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
    if (!blockOpen || !wintab_.Open(m_hWnd)) {
        pzui::ShowProblem(nullptr, language_, blockOpen ? pzui::Problem::kNoWintab : pzui::Problem::kServiceNotRunning);
        EndDialog(IDOK);
        return TRUE;
    }
    ApplySkin();
    curve_ = pzui::CreatePressureCurve(m_hWnd, kCurvePlace.x, kCurvePlace.y);
    HWND area = GetDlgItem(m_hWnd, IDC_TEST_AREA);
    testArea_.Attach(area, record_->HasTilt == 1 ? pzui::CreateTiltIndicator(area, 0, 0) : nullptr);
    clickPicture_ = GetDlgItem(m_hWnd, IDC_CLICK_PICTURE);
    sensitivityLabel_ = GetDlgItem(m_hWnd, IDC_SENSITIVITY_LABEL);
    SetUpPenPage();
    SendMessageW(curve_, pzui::kCurveSetLevel, static_cast<WPARAM>(pressure_.GetPos()), 0);
    SetCaptions();
    icon_ = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_PROGRAM), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    return TRUE;
}

bool CPzTabletDlg::OpenSettingsBlock() {
    block_ = pz::MapSettingsBlock(pz::BlockAccess::kReadWrite);
    record_ = block_ != nullptr ? &block_->Record : nullptr;
    return block_ != nullptr;
}

void CPzTabletDlg::CloseSettingsBlock() {
    pz::UnmapSettingsBlock(block_);
    block_ = nullptr;
    record_ = nullptr;
}

void CPzTabletDlg::ApplySkin() {
    SetBackground(IDB_BACK_PEN);
    navPen_.SetIcon(IDI_NAV_PEN);
    navMapping_.SetIcon(IDI_NAV_MAPPING);
    navKeys_.SetIcon(IDI_NAV_KEYS);
    navAbout_.SetIcon(IDI_NAV_ABOUT);
    save_.SetIcon(IDI_NAV_SAVE);
    cancel_.SetIcon(IDI_NAV_CANCEL);
    for (pzui::SkinButton* button : {&navPen_, &navMapping_, &navKeys_, &navAbout_, &save_, &cancel_})
        button->SetTransparent(false);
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
    clickSpeed_.SetPos(pzui::ClickSliderPosition(GetDoubleClickTime()));

    pressure_.SetPos(record_->PressureLevel);
    const bool trayIcon = record_->ShowTrayIcon != 0;
    showTrayIcon_.SetCheck(trayIcon ? BST_CHECKED : BST_UNCHECKED);
    pzui::NotifyTrayProgram(trayIcon);
    disableRightKey_.SetCheck(record_->DisableRightKey == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CPzTabletDlg::SetText(int id, const char* utf8) {
    HWND control = GetDlgItem(m_hWnd, id);
    pzui::SetWindowTextUtf8(control, utf8);
    // The text draws transparently over the picture: repaint what lies under the old one.
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    InvalidateRect(m_hWnd, &place, TRUE);
}

void CPzTabletDlg::SetCaptions() {
    if (language_ == pzui::UiLanguage::kSimplifiedChinese)
        for (size_t i = 0; i < pzui::kChineseCaptionCount; ++i)
            SetText(pzui::kChineseCaptions[i].controlId, pzui::kChineseCaptions[i].text);
    // A stored level outside the slider's range comes back into it here.
    const int level = pressure_.GetPos();
    record_->PressureLevel = static_cast<uint16_t>(level);
    SetText(IDC_SENSITIVITY_LABEL, pzui::SensitivityLabel(language_, level).c_str());
}

// ---- Navigation ----

pzui::TabletFacts CPzTabletDlg::Tablet() const {
    return {record_->HasKeypad != 0, block_->Tablet.ProductId};
}

std::unique_ptr<pzui::SubPage>& CPzTabletDlg::PageSlot(Page page) {
    return pages_[PageIndex(page)];
}

void CPzTabletDlg::Navigate(NavButton button) {
    const pzui::NavigationPlan plan = pzui::PlanNavigation(button, Tablet());
    SetBackground(plan.background);
    if (button == NavButton::kPen) record_->ManualAreaWindow = 0;
    for (Page page : plan.close) ClosePage(page);
    if (plan.show) ShowPage(*plan.show);
}

void CPzTabletDlg::ShowPage(Page page) {
    std::unique_ptr<pzui::SubPage>& slot = PageSlot(page);
    if (slot == nullptr || !IsWindow(slot->Window())) slot = pzui::CreateSubPage(page, {m_hWnd, record_});
    if (slot == nullptr) return;
    ShowWindow(slot->Window(), SW_SHOW);
    PlaceOpenPages();
}

void CPzTabletDlg::ClosePage(Page page) {
    std::unique_ptr<pzui::SubPage>& slot = PageSlot(page);
    if (slot == nullptr) return;
    slot.reset();
    if (pzui::HandsPenBackOnClose(page)) {
        record_->ManualAreaWindow = 0;
        pzui::TestAreaContext::Handover(pzui::PenHandover::kGive);
    }
}

void CPzTabletDlg::PlaceOpenPages() {
    RECT pen;
    GetWindowRect(navPen_.GetSafeHwnd(), &pen);
    for (Page page : pzui::kAllPages) {
        const std::unique_ptr<pzui::SubPage>& slot = PageSlot(page);
        if (slot == nullptr || !IsWindow(slot->Window())) continue;
        const pzui::ScreenPoint corner = pzui::PagePlacement(page, pen.right, pen.top);
        SetWindowPos(slot->Window(), nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CPzTabletDlg::Finish(bool save) {
    std::vector<Page> open;
    for (Page page : pzui::kAllPages)
        if (PageSlot(page) != nullptr) open.push_back(page);
    const pzui::FinishPlan plan = pzui::PlanFinish(open);
    for (Page page : plan.closeFirst) PageSlot(page).reset();
    if (plan.finish) {
        SetBackground(IDB_BACK_PEN);
        std::unique_ptr<pzui::SubPage>& slot = PageSlot(*plan.finish);
        if (save)
            slot->Save();
        else
            slot->Cancel();
        slot.reset();
        return;
    }
    // A save that did not happen keeps the window open, so that nothing the user set is lost unnoticed.
    pzui::Problem problem = pzui::Problem::kSaveNoAnswer;
    if (save && pzui::SaveProblem(pz::RequestSettingsSave(), problem)) {
        pzui::ShowProblem(m_hWnd, language_, problem);
        return;
    }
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
    SetText(IDC_SENSITIVITY_LABEL, pzui::SensitivityLabel(language_, level).c_str());
}

void CPzTabletDlg::OnPressureReleased() {
    const int level = pressure_.GetPos();
    PostMessageW(curve_, pzui::kCurveSetLevel, static_cast<WPARAM>(level), 0);
    record_->PressureLevel = static_cast<uint16_t>(level);
    ShowPressureLevel(level);
}

void CPzTabletDlg::OnPressureDefault() {
    record_->PressureLevel = pzui::kPressureLevelDefault;
    pressure_.SetPos(pzui::kPressureLevelDefault);
    SendMessageW(curve_, pzui::kCurveSetLevel, pzui::kPressureLevelDefault, 0);
    ShowPressureLevel(pzui::kPressureLevelDefault);
}

void CPzTabletDlg::OnClickSpeedReleased() {
    SetDoubleClickTime(pzui::DoubleClickTimeAt(clickSpeed_.GetPos()));
}

void CPzTabletDlg::OnTrayIconOption() {
    const bool on = showTrayIcon_.GetCheck() == BST_CHECKED;
    record_->ShowTrayIcon = on ? 1 : 0;
    pzui::NotifyTrayProgram(on);
}

void CPzTabletDlg::OnRightKeyOption() {
    record_->DisableRightKey = disableRightKey_.GetCheck() == BST_CHECKED ? 1 : 0;
}

HWND CPzTabletDlg::ChildAt(POINT point) const {
    return ChildWindowFromPoint(m_hWnd, point);
}

void CPzTabletDlg::OnClickPictureDoubleClick(POINT point) {
    if (clickPicture_ == nullptr || ChildAt(point) != clickPicture_) return;
    const UINT picture = nextClickPictureOn_ ? IDB_DOUBLE_CLICK_ON : IDB_DOUBLE_CLICK_OFF;
    nextClickPictureOn_ = !nextClickPictureOn_;
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(picture), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    BITMAP size{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof size, &size) == 0) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        return;
    }
    RECT client;
    GetClientRect(clickPicture_, &client);
    HDC target = GetDC(clickPicture_);
    HDC source = CreateCompatibleDC(target);
    HGDIOBJ previous = SelectObject(source, bitmap);
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, client.right, client.bottom, source, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    ReleaseDC(clickPicture_, target);
    DeleteObject(bitmap);
}

void CPzTabletDlg::OnLeftButtonDown(POINT point) {
    if (testArea_.Window() == nullptr || ChildAt(point) != testArea_.Window()) return;
    testArea_.StartStroke();
    wintab_.Discard();
}

void CPzTabletDlg::OnMouseMove(UINT keys, POINT point) {
    HWND child = ChildAt(point);
    if (child == nullptr) return;
    pzui::TestAreaPacket packets[pzui::kPacketBatch];
    const int count = wintab_.Read(packets);
    if (count <= 0) return;
    if (child == testArea_.Window() && keys == MK_LBUTTON) testArea_.Mark(packets, count);
    if (testArea_.TiltIndicator() != nullptr) testArea_.ShowTilt(wintab_.Scale(), packets, count);
}

// ---- Messages ----

bool CPzTabletDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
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
    nextClickPictureOn_ = true;
    if (IsIconic(m_hWnd)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hWnd, &paint);
        RECT client;
        GetClientRect(m_hWnd, &client);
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
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    switch (message) {
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (header->code != NM_RELEASEDCAPTURE) break;
            if (header->idFrom == IDC_PRESSURE_SLIDER) OnPressureReleased();
            if (header->idFrom == IDC_CLICK_SLIDER) OnClickSpeedReleased();
            break;
        }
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
            wintab_.Overlap(LOWORD(wParam) != WA_INACTIVE);
            break;
        case WM_QUERYDRAGICON:
            result = reinterpret_cast<INT_PTR>(icon_);
            return true;
        case pz::kMsgSettingsUser100:
            if (lParam == 1 && wintab_.IsOpen()) {
                wintab_.Overlap(true);
                pzui::TestAreaContext::Handover(pzui::PenHandover::kTake);
            }
            result = 1;
            return true;
        case WM_DESTROY:
            for (std::unique_ptr<pzui::SubPage>& page : pages_) page.reset();
            testArea_.Detach();
            CloseSettingsBlock();
            wintab_.Close();
            break;
        default:
            break;
    }
    return SkinDialog::OnMessage(message, wParam, lParam, result);
}
