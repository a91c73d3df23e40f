/*
 * The area keeps a white off-screen bitmap the size of the control, draws pen packets into it and
 * copies it to the screen on WM_PAINT. Attach must succeed first. Until then every drawing method
 * returns at once, and WindowProc falls back to the control's default painting. Tip packets extend
 * a GDI line from the position StartStroke set, and eraser packets fill white squares.
 */
#include "pen_test_area.h"

#include "pen_stroke.h"

namespace pzui {
namespace {

void FillWhite(HDC dc, const RECT& area) {
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace

bool PenTestArea::Attach(HWND dialog, int id) {
    if (!SubclassDlgItem(static_cast<UINT>(id), dialog)) return false;
    // The dial in the corner paints itself; the area's picture goes round it.
    SetWindowLongW(m_hWnd, GWL_STYLE, GetWindowLongW(m_hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
    RECT client;
    GetClientRect(m_hWnd, &client);
    WindowDC screen(m_hWnd);
    // The bitmap is sized once, to the client area as it is when Attach runs.
    picture_ = std::make_unique<MemoryCanvas>(screen.Get(), client.right, client.bottom);
    if (!picture_->Valid()) return false;
    FillWhite(picture_->Dc(), client);
    return true;
}

void PenTestArea::ShowTiltIndicator(bool show) {
    // Nothing happens when the indicator already matches, so the main window's repeated calls
    // neither recreate nor reset it.
    if (show == (tilt_ != nullptr)) return;
    if (!show) {
        tilt_.reset();
        return;
    }
    tilt_ = std::make_unique<TiltIndicator>();
    if (!tilt_->Create(m_hWnd, 0, 0)) tilt_.reset();
}

POINT PenTestArea::PointerInArea() const {
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(m_hWnd, &point);
    return point;
}

void PenTestArea::StartStroke() {
    if (picture_ == nullptr) return;
    const POINT point = PointerInArea();
    // Sets the memory DC's current position, which the tip's LineTo in Mark draws from.
    MoveToEx(picture_->Dc(), point.x, point.y, nullptr);
}

void PenTestArea::Mark(const TestAreaPacket* packets, int count) {
    if (picture_ == nullptr) return;
    HDC dc = picture_->Dc();
    bool marked = false;
    for (int i = 0; i < count; ++i) {
        const int width = StrokeWidth(packets[i].pressure);
        // Zero width from the pressure draws nothing, and the packet does not count as a mark.
        if (width == 0) continue;
        const POINT point = PointerInArea();
        switch (PenEndOfCursor(packets[i].cursor)) {
            case PenEnd::kTip: {
                // A pen is made for each packet because its width follows that packet's pressure;
                // `selected` is declared after the pen, so the selection ends before the pen does.
                GdiObject<HPEN> pen(CreatePen(PS_SOLID, width, RGB(0, 0, 0)));
                SelectedObject selected(dc, pen.Get());
                LineTo(dc, point.x, point.y);
                marked = true;
                break;
            }
            case PenEnd::kEraser:
                // The square's top-left corner is the pointer: width 6 at (10, 20) clears x 10..15
                // and y 20..25, since FillRect excludes the right and bottom edges.
                FillWhite(dc, {point.x, point.y, point.x + width, point.y + width});
                marked = true;
                break;
            case PenEnd::kNone:
                break;
        }
    }
    // Repaints only when something was drawn; UpdateWindow paints at once instead of waiting for
    // the queue.
    if (!marked) return;
    InvalidateRect(m_hWnd, nullptr, FALSE);
    UpdateWindow(m_hWnd);
}

void PenTestArea::Clear() {
    if (picture_ == nullptr) return;
    FillWhite(picture_->Dc(), {0, 0, picture_->Width(), picture_->Height()});
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void PenTestArea::ShowTilt(const OrientationScale& scale, const TestAreaPacket* packets, int count) {
    if (tilt_ == nullptr) return;
    for (int i = 0; i < count; ++i) {
        const TiltReading tilt =
            TiltFromOrientation(scale, packets[i].orientation.orAzimuth, packets[i].orientation.orAltitude);
        tilt_->SetHand(tilt.angle, tilt.length);
    }
}

void PenTestArea::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    if (picture_ != nullptr) BitBlt(dc, 0, 0, picture_->Width(), picture_->Height(), picture_->Dc(), 0, 0, SRCCOPY);
    EndPaint(m_hWnd, &paint);
}

LRESULT PenTestArea::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            // Without a picture the control paints and erases like a plain static.
            if (picture_ == nullptr) break;
            Paint();
            return 0;
        case WM_ERASEBKGND:
            if (picture_ == nullptr) break;
            return 1;  // the picture covers the whole area
        case WM_DESTROY:
            tilt_.reset();
            break;
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

}  // namespace pzui
