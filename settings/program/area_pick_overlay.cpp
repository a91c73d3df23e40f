/*
 * Shows a translucent veil over one display and records two clicks on it. The clicks are sorted
 * into a top-left and a bottom-right corner, and the dialog then ends with IDOK. The mouse is
 * captured for the whole run, so every button release reaches OnButtonUp, which drops the ones
 * outside the veil.
 */
#include "area_pick_overlay.h"

#include <algorithm>

#include "artwork_ids.h"
#include "mapping_page_ids.h"
#include "resource_module.h"

namespace pzui {
namespace {

constexpr BYTE kVeilAlpha = 80;

}  // namespace

AreaPickOverlay::AreaPickOverlay(const RECT& target, HWND owner) : CDialog(IDD_AREA_PICK, owner), target_(target) {}

AreaPickOverlay::~AreaPickOverlay() {
    if (cursor_ != nullptr) DestroyCursor(cursor_);
}

BOOL AreaPickOverlay::OnInitDialog() {
    cursor_ = static_cast<HCURSOR>(
        LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDC_AREA_PICK), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    // Turning on the layered style lets SetLayeredWindowAttributes give the whole window alpha 80
    // of 255, which makes it roughly 31% opaque.
    SetWindowLongW(m_hWnd, GWL_EXSTYLE, GetWindowLongW(m_hWnd, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(m_hWnd, 0, kVeilAlpha, LWA_ALPHA);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = SW_SHOWNORMAL;
    // Placing the normal position at target_ sizes and moves the veil to cover the target exactly.
    placement.rcNormalPosition = target_;
    SetWindowPlacement(m_hWnd, &placement);
    CDialog::OnInitDialog();
    // Capture is set only after the base initialisation, so that the window it captures for
    // already exists.
    SetCapture(m_hWnd);
    SetCursor(cursor_);
    return TRUE;
}

void AreaPickOverlay::OnButtonUp(POINT point) {
    // With the mouse captured, a click beside the veil arrives too; only clicks on it count.
    if (ChildWindowFromPoint(m_hWnd, point) != m_hWnd) return;
    Spot& stored = clicks_ == 0 ? points_.first : points_.second;
    stored = {point.x, point.y};
    if (++clicks_ < 2) return;
    const PickedPoints clicked = points_;
    // Sorting each axis separately gives a proper top-left and bottom-right whatever order the
    // corners were clicked in. For example, clicks at (300,50) and then (20,200) become (20,50)
    // and (300,200).
    points_.first = {std::min(clicked.first.x, clicked.second.x), std::min(clicked.first.y, clicked.second.y)};
    points_.second = {std::max(clicked.first.x, clicked.second.x), std::max(clicked.first.y, clicked.second.y)};
    EndDialog(IDOK);
}

bool AreaPickOverlay::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
        case WM_LBUTTONUP:
            // Casting through short keeps releases to the left of or above the client area
            // negative instead of large positive values.
            OnButtonUp({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            break;
        case WM_SETCURSOR:
            if (cursor_ == nullptr) break;
            SetCursor(cursor_);
            result = TRUE;
            return true;
        case WM_MOUSEMOVE:
            // Under capture the pointer beside the veil gets no WM_SETCURSOR.
            if (cursor_ != nullptr) SetCursor(cursor_);
            break;
        default:
            break;
    }
    return CDialog::OnMessage(message, wParam, lParam, result);
}

}  // namespace pzui
