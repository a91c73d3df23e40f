/*
 * Implements the DDX_ helpers: each looks up the dialog item by id and then, by
 * `m_bSaveAndValidate`, either reads the control's state into the caller's variable or writes the
 * variable into the control with the control's own message. A missing item leaves the variable
 * untouched, except in DDX_Radio, which still sets -1 on save. DDX_Control instead attaches a CWnd
 * object to the item, once.
 */
#include "data_exchange.h"

#include <commctrl.h>

#include "wnd.h"

namespace {

bool IsRadioButton(HWND window) {
    // BS_TYPEMASK isolates the button type, so check boxes and push buttons inside a group are not
    // counted.
    const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Only an object without a window is subclassed, so each UpdateData after the first leaves it
    // as it is.
    if (control.GetSafeHwnd() == nullptr) control.SubclassDlgItem(static_cast<UINT>(id), dx->m_hDlg);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND item = dx->Item(id);
    if (item == nullptr) return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(SendMessageW(item, BM_GETCHECK, 0, 0));
    else
        SendMessageW(item, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    // The group runs from `id` to the next control with WS_GROUP; other controls in it are passed over.
    HWND item = dx->Item(id);
    // A group with no checked button therefore reports -1.
    if (dx->m_bSaveAndValidate) value = -1;
    for (int index = 0; item != nullptr;) {
        if (IsRadioButton(item)) {
            if (dx->m_bSaveAndValidate) {
                // When several are checked, the last one wins; index counts radio buttons only, so
                // radio, static, radio makes the second radio index 1.
                if (SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
            } else {
                SendMessageW(item, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++index;
        }
        item = GetWindow(item, GW_HWNDNEXT);
        // The test runs on the next window, so the WS_GROUP of the starting button itself does not
        // stop the walk.
        if (item != nullptr && (GetWindowLongW(item, GWL_STYLE) & WS_GROUP) != 0) break;
    }
}

void DDX_Text(CDataExchange* dx, int id, std::wstring& value) {
    HWND item = dx->Item(id);
    if (item == nullptr) return;
    if (!dx->m_bSaveAndValidate) {
        SetWindowTextW(item, value.c_str());
        return;
    }
    const int length = GetWindowTextLengthW(item);
    // One extra element for the terminator GetWindowTextW writes; the resize then keeps only the
    // characters it copied.
    value.assign(static_cast<size_t>(length) + 1, L'\0');
    value.resize(static_cast<size_t>(GetWindowTextW(item, value.data(), length + 1)));
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND item = dx->Item(id);
    if (item == nullptr) return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(SendMessageW(item, CB_GETCURSEL, 0, 0));
    else
        SendMessageW(item, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Slider(CDataExchange* dx, int id, int& position) {
    HWND item = dx->Item(id);
    if (item == nullptr) return;
    if (dx->m_bSaveAndValidate)
        position = static_cast<int>(SendMessageW(item, TBM_GETPOS, 0, 0));
    else
        SendMessageW(item, TBM_SETPOS, TRUE, position);
}
