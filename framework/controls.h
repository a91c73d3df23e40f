// Thin objects for the standard controls the pages attach to: buttons, statics, trackbars and combo
// boxes. They add nothing but named calls over the controls' messages.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "wnd.h"

// The mask keeps the low word, where the BS_* button type and button styles live; the WS_* window
// style bits in the high word are dropped.
class CButton : public CWnd {
  public:
    int GetCheck() const { return static_cast<int>(SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }
    void SetCheck(int check) { SendMessageW(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(check), 0); }
    UINT GetButtonStyle() const { return static_cast<UINT>(GetWindowLongW(m_hWnd, GWL_STYLE)) & 0xFFFF; }
};

class CStatic : public CWnd {};

class CSliderCtrl : public CWnd {
  public:
    void SetRange(int minimum, int maximum, bool redraw = false) {
        // MAKELPARAM puts the minimum in the low word and the maximum in the high word, so each
        // must fit in 16 bits; `redraw` goes as wParam, 0 or 1.
        SendMessageW(m_hWnd, TBM_SETRANGE, redraw, MAKELPARAM(minimum, maximum));
    }
    int GetPos() const { return static_cast<int>(SendMessageW(m_hWnd, TBM_GETPOS, 0, 0)); }
    // TRUE makes the trackbar redraw the thumb at its new position.
    void SetPos(int position) { SendMessageW(m_hWnd, TBM_SETPOS, TRUE, position); }
    void SetLineSize(int size) { SendMessageW(m_hWnd, TBM_SETLINESIZE, 0, size); }
    RECT GetThumbRect() const {
        // Starts all zero, and stays so when the message fails.
        RECT rect{};
        SendMessageW(m_hWnd, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
};

class CComboBox : public CWnd {
  public:
    // Returns the index the string got (its sorted place in a sorted combo box), or a negative
    // error code.
    int AddString(const wchar_t* text) {
        return static_cast<int>(SendMessageW(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
    }
    // An index of -1 appends at the end.
    int InsertString(int index, const wchar_t* text) {
        return static_cast<int>(
            SendMessageW(m_hWnd, CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    // Returns the number of items left, or CB_ERR.
    int DeleteString(int index) {
        return static_cast<int>(SendMessageW(m_hWnd, CB_DELETESTRING, static_cast<WPARAM>(index), 0));
    }
    void ResetContent() { SendMessageW(m_hWnd, CB_RESETCONTENT, 0, 0); }
    int GetCount() const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETCOUNT, 0, 0)); }
    int GetCurSel() const { return static_cast<int>(SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0)); }
    int SetCurSel(int index) {
        // Passing -1 clears the selection; CB_ERR then comes back.
        return static_cast<int>(SendMessageW(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0));
    }
};
