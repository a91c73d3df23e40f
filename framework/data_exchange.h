// Moving values between a dialog's controls and its members: to the controls when a dialog starts,
// back into the members when it is saved.
#pragma once

#include <windows.h>

#include <string>

class CWnd;

class CDataExchange {
  public:
    CDataExchange(HWND dialog, bool saveAndValidate) : m_hDlg(dialog), m_bSaveAndValidate(saveAndValidate) {}

    HWND Item(int id) const { return GetDlgItem(m_hDlg, id); }

    HWND m_hDlg;
    bool m_bSaveAndValidate;
};

// Attaches `control` to item `id` the first time (subclassing); later calls leave it as it is.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Check box or radio button: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* dx, int id, int& value);
// Radio group that starts at `id` (the WS_GROUP button): the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, std::wstring& value);
// Combo box selection index, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// Trackbar position.
void DDX_Slider(CDataExchange* dx, int id, int& position);
