/*
 * Paints a dialog over a tiled background bitmap and lets its buttons and static controls draw
 * over it. SetBackground loads and measures the bitmap. WM_ERASEBKGND tiles it over only the part
 * the device context lets through. WM_CTLCOLORBTN and WM_CTLCOLORSTATIC return a hollow brush with
 * transparent text. Trackbars and the controls named through KeepOwnColours keep their default
 * static colouring. System colour changes are passed on to every child window.
 */
#include "skin_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include "background_tiling.h"
#include "resource_module.h"
#include "scoped_gdi.h"

namespace pzui {
namespace {

bool IsTrackbar(HWND control) {
    wchar_t className[64] = {};
    // The comparison ignores case; a longer class name is cut off at the buffer size.
    GetClassNameW(control, className, 64);
    return _wcsicmp(className, TRACKBAR_CLASSW) == 0;
}

}  // namespace

SkinDialog::SkinDialog(UINT templateId, HWND parent)
    : CDialog(templateId, parent), hollowBrush_(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))) {}

SkinDialog::~SkinDialog() {
    if (background_ != nullptr) DeleteObject(background_);
}

void SkinDialog::KeepOwnColours(std::initializer_list<int> controlIds) {
    // Each call replaces the previous list.
    ownColourIds_.assign(controlIds.begin(), controlIds.end());
}

bool SkinDialog::KeepsOwnColours(HWND control) const {
    // A trackbar keeps its own colours whatever its id.
    if (IsTrackbar(control)) return true;
    const int id = ::GetDlgCtrlID(control);
    return std::find(ownColourIds_.begin(), ownColourIds_.end(), id) != ownColourIds_.end();
}

void SkinDialog::SetBackground(UINT bitmapId) {
    // Id 0 clears the background; a failed load also leaves none, and in both cases the old bitmap
    // is deleted.
    HBITMAP loaded = bitmapId == 0 ? nullptr
                                   : static_cast<HBITMAP>(LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId),
                                                                     IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    if (background_ != nullptr) DeleteObject(background_);
    background_ = loaded;
    // The size stays 0 x 0 unless the bitmap can be measured.
    width_ = height_ = 0;
    BITMAP info{};
    if (loaded != nullptr && GetObjectW(loaded, sizeof(info), &info) != 0) {
        width_ = info.bmWidth;
        height_ = info.bmHeight;
    }
    // TRUE asks for an erase, so PaintBackground runs on the next repaint.
    if (m_hWnd != nullptr) InvalidateRect(m_hWnd, nullptr, TRUE);
}

bool SkinDialog::PaintBackground(HDC dc) {
    // Returning false lets the default erase run when there is no bitmap.
    if (background_ == nullptr) return false;
    RECT client;
    GetClientRect(m_hWnd, &client);
    // Only the part the device context lets through: a button taking a copy of the background asks for
    // its own small rectangle.
    RECT area;
    // When nothing is visible, the erase still counts as handled, so the default erase does not
    // paint either.
    if (GetClipBox(dc, &area) == ERROR || !IntersectRect(&area, &area, &client)) return true;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    MemoryCanvas canvas(dc, width, height);
    MemoryDC picture(dc);
    if (!canvas.Valid() || picture.Get() == nullptr) return false;
    SelectedObject selected(picture.Get(), background_);
    // The canvas is first filled with the context's background colour, so any part no tile covers
    // is not left undefined.
    SetBkColor(canvas.Dc(), GetBkColor(dc));
    const RECT whole{0, 0, width, height};
    ExtTextOutW(canvas.Dc(), 0, 0, ETO_OPAQUE, &whole, nullptr, 0, nullptr);
    // For example, with an area from (40, 20) and a 64-wide tile at (0, 0), the overlap from x =
    // 40 to x = 64 is copied from bitmap x = 40 to canvas x = 0.
    for (const Spot& origin : TileOrigins(width_, height_, client.right, client.bottom)) {
        const RECT tile{origin.x, origin.y, origin.x + width_, origin.y + height_};
        RECT overlap;
        if (!IntersectRect(&overlap, &tile, &area)) continue;
        BitBlt(canvas.Dc(), overlap.left - area.left, overlap.top - area.top, overlap.right - overlap.left,
               overlap.bottom - overlap.top, picture.Get(), overlap.left - origin.x, overlap.top - origin.y, SRCCOPY);
    }
    // One blit puts the finished area on screen, so the tiles do not appear one by one.
    BitBlt(dc, area.left, area.top, width, height, canvas.Dc(), 0, 0, SRCCOPY);
    return true;
}

bool SkinDialog::ColourControl(UINT message, HDC dc, HWND control, INT_PTR& brush) {
    if (message != WM_CTLCOLORBTN && message != WM_CTLCOLORSTATIC) return false;
    // Buttons always get the hollow brush; static controls get it unless they keep their own
    // colours.
    if (message == WM_CTLCOLORSTATIC && KeepsOwnColours(control)) return false;
    SetBkMode(dc, TRANSPARENT);
    brush = reinterpret_cast<INT_PTR>(hollowBrush_);
    return true;
}

bool SkinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
        case WM_ERASEBKGND:
            if (!PaintBackground(reinterpret_cast<HDC>(wParam))) return false;
            result = 1;
            return true;
        case WM_SIZE:
            // The tiles are laid out over the whole client size, so any resize repaints it all;
            // returning false still lets the default handling run.
            if (background_ != nullptr) InvalidateRect(m_hWnd, nullptr, TRUE);
            return false;
        case WM_SYSCOLORCHANGE:
            // Only top-level windows hear of it; the skinned controls take up the new colours too.
            for (HWND child = GetWindow(m_hWnd, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                SendMessageW(child, WM_SYSCOLORCHANGE, wParam, lParam);
            // Returning false lets the dialog's own handling of the colour change run as well.
            return false;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
            return ColourControl(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), result);
        default:
            return false;
    }
}

}  // namespace pzui
