#include "launch_app_dialog.h"

#include "apply_captions.h"
#include "artwork_ids.h"
#include "file_dialog.h"
#include "key_page_ids.h"
#include "launch_dialog_texts.h"
#include "wide_text.h"

namespace pzui {
namespace {

constexpr int kShadeGranularity = 8;
constexpr int kShadeHighlight = 10;

// The template places the dialog at its owner's corner; it opens over the middle of the key page instead.
void CentreOver(HWND window, HWND owner) {
    RECT outer;
    RECT own;
    if (owner == nullptr || !GetWindowRect(owner, &outer) || !GetWindowRect(window, &own)) return;
    const int x = (outer.left + outer.right - (own.right - own.left)) / 2;
    const int y = (outer.top + outer.bottom - (own.bottom - own.top)) / 2;
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

LaunchAppDialog::LaunchAppDialog(HWND parent, UiLanguage language)
    : SkinDialog(IDD_LAUNCH_APP, parent), language_(language) {}

void LaunchAppDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_LAUNCH_SELECT, select_);
    DDX_Control(dx, IDOK, ok_);
    DDX_Control(dx, IDCANCEL, cancel_);
    DDX_Text(dx, IDC_LAUNCH_PATH, AppPath);
    DDX_Text(dx, IDC_LAUNCH_PARAMS, AppParams);
}

BOOL LaunchAppDialog::OnInitDialog() {
    SkinDialog::OnInitDialog();
    SetWindowTextUtf8(m_hWnd, LaunchDialogTitle(language_));
    ApplyCaptions(m_hWnd, kLaunchDialogCaptions, kLaunchDialogCaptionCount, language_);
    for (ShadeButton* button : {&select_, &ok_, &cancel_})
        button->SetShade(ShadeButton::kSoftBump, kShadeGranularity, kShadeHighlight, 0, RGB(0, 0, 0));
    SetBackground(IDB_BACK_LAUNCH);
    CentreOver(m_hWnd, Parent());
    return TRUE;
}

// The chosen file replaces the path; a cancelled file dialog leaves the boxes as they are (the path member
// is then empty until OK reads the boxes).
void LaunchAppDialog::OnSelect() {
    CFileDialog files(nullptr, nullptr, OFN_HIDEREADONLY, kLaunchFileFilter, m_hWnd);
    files.m_ofn.lpstrTitle = kLaunchFileTitle;
    AppPath = files.DoModal() == IDOK ? files.GetPathName() : std::wstring();
    if (!AppPath.empty()) UpdateData(false);
}

bool LaunchAppDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == IDC_LAUNCH_SELECT && HIWORD(wParam) == BN_CLICKED) {
        OnSelect();
        return true;
    }
    return SkinDialog::OnCommand(wParam, lParam);
}

}  // namespace pzui
