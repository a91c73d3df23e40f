/*
 * Shows a sensitivity level's response curve in a small child window. Create loads the grid
 * picture and makes the window. SetLevel, or a kCurveSetLevel message, replaces the points and
 * repaints at once. Until then the points hold DiagonalCurve. WM_PAINT stretches the grid over the
 * client area and draws the points as one polyline, both on an off-screen canvas, and then copies
 * the result to the screen in a single blit.
 */
#include "pressure_curve_widget.h"

#include "artwork_ids.h"

namespace pzui {
namespace {

const CWidgetWindow::WindowClass kCurveClass{L"PzWTCurve", CS_HREDRAW | CS_VREDRAW,
                                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)};
constexpr int kCurvePenWidth = 2;

}  // namespace

bool PressureCurve::Create(HWND parent, int x, int y) {
    grid_.Load(IDB_CURVE_GRID, 0, 0, PictureLoad::kDibSection);
    return CreateWidget(kCurveClass, parent, WS_CHILD | WS_VISIBLE | WS_BORDER, {x, y, x + kCurveSize, y + kCurveSize});
}

void PressureCurve::SetLevel(int level) {
    // Levels above kCurveMaxLevel are drawn with the curve of kCurveMaxLevel.
    points_ = CurveForLevel(level > kCurveMaxLevel ? kCurveMaxLevel : level);
    RedrawNow();
}

void PressureCurve::RedrawNow() {
    // RDW_UPDATENOW paints before returning instead of waiting for a later WM_PAINT, so the new
    // curve shows as soon as the level is set.
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void PressureCurve::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    RECT client;
    GetClientRect(m_hWnd, &client);
    // Grid and curve are put together off screen, so a new level never shows a bare grid.
    MemoryCanvas canvas(dc, client.right, client.bottom);
    if (canvas.Valid()) {
        grid_.StretchTo(canvas.Dc(), client.right, client.bottom);
        GdiObject<HPEN> pen(CreatePen(PS_SOLID, kCurvePenWidth, kCurveColour));
        SelectedObject selected(canvas.Dc(), pen.Get());
        // The pen starts at the first point, so points_ must not be empty; the loop then runs a
        // line through every point in order.
        MoveToEx(canvas.Dc(), points_[0].x, points_[0].y, nullptr);
        for (const CurvePoint& point : points_) LineTo(canvas.Dc(), point.x, point.y);
        // If the canvas could not be made, nothing is drawn, but EndPaint still runs so the update
        // region is validated.
        BitBlt(dc, 0, 0, client.right, client.bottom, canvas.Dc(), 0, 0, SRCCOPY);
    }
    EndPaint(m_hWnd, &paint);
}

LRESULT PressureCurve::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kCurveSetLevel:
            // wParam is unsigned and is clamped before the cast, so a very large value becomes
            // kCurveMaxLevel rather than a wrapped negative int.
            SetLevel(static_cast<int>(wParam > kCurveMaxLevel ? kCurveMaxLevel : wParam));
            return 0;
        case kCurveRedraw:
            RedrawNow();
            return 0;
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the painting covers every pixel
        default:
            return Default(message, wParam, lParam);
    }
}

}  // namespace pzui
