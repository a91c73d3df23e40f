/*
 * Builds the widget gallery dialog. DoDataExchange binds the controls, and OnInitDialog then keeps
 * the double-click picture's bitmap, applies the skin, creates the pressure curve and tilt
 * indicator, sets up the sliders, shows the default level and applies captions for the system
 * language. The pressure level moves one way: the slider's released-capture notification or the
 * Default button calls ShowLevel, which moves the curve and rewrites the sensitivity label.
 * OnCommand counts clicks on two buttons for the tests, and OnCancel ends the thread's loop only
 * after QuitOnClose.
 */
#include "widget_gallery.h"

#include <iterator>

#include "about_page_texts.h"
#include "apply_captions.h"
#include "artwork_ids.h"
#include "main_window_texts.h"
#include "wide_text.h"

namespace gallery {
namespace {

// Parallel arrays: icon i goes to the control with id i, so both keep the same order and six
// entries, matching navigation_.
constexpr int kNavigationIds[] = {IDC_NAV_PEN, IDC_NAV_MAPPING, IDC_NAV_KEYS, IDC_NAV_ABOUT, IDOK, IDCANCEL};
constexpr UINT kNavigationIcons[] = {IDI_NAV_PEN,   IDI_NAV_MAPPING, IDI_NAV_KEYS,
                                     IDI_NAV_ABOUT, IDI_NAV_SAVE,    IDI_NAV_CANCEL};
// The client position passed to curve_.Create, inside the dialog.
constexpr int kCurveX = 180;
constexpr int kCurveY = 28;
// The starting pressure level, shared by the slider position, the curve and the label, and
// restored by the Default button.
constexpr int kDefaultLevel = 48;

// The gallery's own controls; the others share the main window's numbers and take its captions.
// The help link is the About page's, with its text.
constexpr pzui::PageCaption kGalleryCaptions[] = {{IDC_PLAIN_BUTTON, "Plain", "普通按钮", "普通按鈕"}};
// Never opened by the tests: a click would wait in the link's error box.
constexpr wchar_t kHelpTarget[] = L"C:\\Gallery\\help.chm";

}  // namespace

void WidgetGallery::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < 6; ++i) DDX_Control(dx, kNavigationIds[i], navigation_[i]);
    DDX_Control(dx, IDC_DEFAULT, default_);
    DDX_Control(dx, IDC_CLEAR, clear_);
    DDX_Control(dx, IDC_PLAIN_BUTTON, plain_);
    DDX_Control(dx, IDC_HELP_LINK, help_);
    DDX_Control(dx, IDC_PRESSURE_SLIDER, pressure_);
    DDX_Control(dx, IDC_DOUBLE_CLICK_SLIDER, doubleClick_);
}

BOOL WidgetGallery::OnInitDialog() {
    SkinDialog::OnInitDialog();
    picture_ =
        reinterpret_cast<HBITMAP>(SendDlgItemMessageW(m_hWnd, IDC_DOUBLE_CLICK_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    SetUpSkin();
    KeepOwnColours({IDC_HELP_LINK});
    curve_.Create(m_hWnd, kCurveX, kCurveY);
    // The tilt indicator is a child of the test-area control at its origin, not of the dialog.
    tilt_.Create(GetDlgItem(m_hWnd, IDC_TEST_AREA), 0, 0);
    SetUpSliders();
    ShowLevel(kDefaultLevel);
    ApplyLanguage();
    return TRUE;
}

void WidgetGallery::SetUpSkin() {
    SetBackground(IDB_BACK_PEN);
    for (int i = 0; i < 6; ++i) {
        navigation_[i].SetIcon(kNavigationIcons[i]);
        navigation_[i].SetTransparent(false);
    }
    default_.SetShade();
    clear_.SetShade();
    plain_.SetFlat(false);
}

void WidgetGallery::SetUpSliders() {
    pressure_.SetRange(0, 200);
    pressure_.SetLineSize(0);
    pressure_.SetThumb(IDB_SLIDER_THUMB, 12, 22);
    pressure_.SetChannel(IDB_CHANNEL_EMPTY_PRESSURE, IDB_CHANNEL_FILLED_PRESSURE);
    pressure_.AddTooltip();
    // SetPos comes after SetRange, so 48 here and 400 below fall inside the ranges just set.
    pressure_.SetPos(kDefaultLevel);
    doubleClick_.SetRange(0, 900);
    doubleClick_.SetLineSize(0);
    doubleClick_.SetThumb(IDB_SLIDER_THUMB, 12, 22);
    doubleClick_.SetChannel(IDB_CHANNEL_EMPTY_CLICK, IDB_CHANNEL_FILLED_CLICK);
    doubleClick_.AddTooltip();
    doubleClick_.SetPos(900 - 500);
}

// Keeps the curve and the label on the same level. The label text is built for the current system
// language on each call.
void WidgetGallery::ShowLevel(int level) {
    curve_.SetLevel(level);
    pzui::SetCaption(m_hWnd, IDC_SENSITIVITY_LABEL,
                     pzui::SensitivityLabel(pzui::SystemInterfaceLanguage(), level).c_str());
}

void WidgetGallery::ApplyLanguage() {
    const pzui::UiLanguage language = pzui::SystemInterfaceLanguage();
    pzui::ApplyCaptions(m_hWnd, pzui::kMainWindowCaptions, pzui::kMainWindowCaptionCount, language);
    pzui::ApplyCaptions(m_hWnd, kGalleryCaptions, std::size(kGalleryCaptions), language);
    pzui::SetCaption(m_hWnd, IDC_HELP_LINK, pzui::AboutPageTexts(language).helpLink);
    help_.SetTarget(kHelpTarget);
}

// Esc, Cancel and the close box end the thread's message loop only after QuitOnClose. Otherwise
// they do nothing, because this override does not call the base handler.
void WidgetGallery::OnCancel() {
    if (quitOnClose_) PostQuitMessage(0);
}

// Any id other than IDC_NAV_PEN reads the Plain button's count; for example, Clicks(IDC_DEFAULT)
// returns clicks_[1].
int WidgetGallery::Clicks(int id) const {
    return id == IDC_NAV_PEN ? clicks_[0] : clicks_[1];
}

bool WidgetGallery::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only click notifications are handled here, and every other notification goes to the base.
    if (HIWORD(wParam) != BN_CLICKED) return SkinDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
        case IDC_NAV_PEN:
            ++clicks_[0];
            return true;
        case IDC_PLAIN_BUTTON:
            ++clicks_[1];
            return true;
        // OnMessage updates the curve and label only on NM_RELEASEDCAPTURE, so this move made in
        // code calls ShowLevel itself after re-adding the tooltip.
        case IDC_DEFAULT:
            pressure_.AddTooltip();
            pressure_.SetPos(kDefaultLevel);
            ShowLevel(kDefaultLevel);
            return true;
        default:
            return SkinDialog::OnCommand(wParam, lParam);
    }
}

bool WidgetGallery::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The level is read when the user lets go of the thumb, so the curve and label change at the
    // end of a drag and not during it.
    if (message == WM_NOTIFY && header->idFrom == IDC_PRESSURE_SLIDER && header->code == NM_RELEASEDCAPTURE) {
        ShowLevel(pressure_.GetPos());
        return true;
    }
    return SkinDialog::OnMessage(message, wParam, lParam, result);
}

void WidgetGallery::OnDestroyed() {
    if (picture_ != nullptr) DeleteObject(picture_);
    picture_ = nullptr;
}

}  // namespace gallery
