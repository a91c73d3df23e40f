/*
 * Sets up the gallery's skinned page. Data exchange binds the three area buttons and reads the
 * radio group into selection_. OnInitDialog keeps the picture static's bitmap, paints the page
 * background, gives each area button its in and out icons, checks the third button and fills the
 * monitor list for the system language. OnDestroyed deletes the bitmap that OnInitDialog took.
 */
#include "page_gallery.h"

#include "artwork_ids.h"
#include "wide_text.h"

namespace gallery {
namespace {

struct AreaButton {
    int id;
    UINT inIcon;
    UINT outIcon;
    const char* chinese;
};
// Order matters: DoDataExchange, OnInitDialog and ManualButton address the buttons by index, so
// entry 0 is the manual button and entry 2 is the one checked at start.
constexpr AreaButton kAreaButtons[] = {{IDC_MANUAL_SETTING, IDI_MANUAL_IN, IDI_MANUAL_OUT, "手工调整"},
                                       {IDC_AUTO_SETTING, IDI_AUTO_IN, IDI_AUTO_OUT, "自动调整"},
                                       {IDC_WHOLE_TABLET, IDI_WHOLE_IN, IDI_WHOLE_OUT, "默认值"}};

}  // namespace

void PageGallery::DoDataExchange(CDataExchange* dx) {
    for (int i = 0; i < 3; ++i) DDX_Control(dx, kAreaButtons[i].id, areaButtons_[i]);
    // DDX_Radio maps the group that begins at IDC_SELECT_MONITOR to a zero-based index, so a click
    // on IDC_PART_OF_MONITOR reads back as 1.
    DDX_Radio(dx, IDC_SELECT_MONITOR, selection_);
}

BOOL PageGallery::OnInitDialog() {
    SkinDialog::OnInitDialog();
    picture_ =
        reinterpret_cast<HBITMAP>(SendDlgItemMessageW(m_hWnd, IDC_TABLET_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
    SetBackground(IDB_BACK_PAGE);
    for (int i = 0; i < 3; ++i) {
        areaButtons_[i].SetIcon(kAreaButtons[i].inIcon, kAreaButtons[i].outIcon);
        areaButtons_[i].SetTransparent(false);
    }
    areaButtons_[2].SetCheck(true);
    ApplyLanguage();
    return TRUE;
}

void PageGallery::ApplyLanguage() {
    HWND list = GetDlgItem(m_hWnd, IDC_MONITOR_LIST);
    const bool chinese = pzui::SystemInterfaceLanguage() == pzui::UiLanguage::kSimplifiedChinese;
    SendMessageW(list, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(pzui::Wide(chinese ? "全屏幕" : "Full Display").c_str()));
    SendMessageW(list, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(pzui::Wide(chinese ? "显示器: 1" : "Display: 1").c_str()));
    // Both languages add the same two entries, so the list always opens on the first one.
    SendMessageW(list, CB_SETCURSEL, 0, 0);
    // English keeps the template's captions, and only Chinese rewrites them.
    if (!chinese) return;
    pzui::SetDlgItemTextUtf8(m_hWnd, IDC_SELECT_MONITOR, "选择屏幕");
    pzui::SetDlgItemTextUtf8(m_hWnd, IDC_PART_OF_MONITOR, "部分屏幕");
    pzui::SetDlgItemTextUtf8(m_hWnd, IDC_RESOLUTION_LABEL, "屏幕分辨率: 1024 * 768");
    pzui::SetDlgItemTextUtf8(m_hWnd, IDC_SCALE_LABEL, "数位板区域比例: 4 * 3");
    for (const AreaButton& button : kAreaButtons) pzui::SetDlgItemTextUtf8(m_hWnd, button.id, button.chinese);
}

void PageGallery::OnDestroyed() {
    if (picture_ != nullptr) DeleteObject(picture_);
    picture_ = nullptr;
}

}  // namespace gallery
