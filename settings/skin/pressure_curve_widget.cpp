#include "pressure_curve_widget.h"

#include "artwork_ids.h"
#include "curve_points.h"
#include "widget_window.h"

namespace pzui {
namespace {

const wchar_t kCurveClass[] = L"PzWTCurve";
constexpr int kCurvePenWidth = 2;

// What one widget holds: its own device context, kept for its life, the grid picture and the curve.
struct CurveWidget {
    HWND window = nullptr;
    HDC windowDc = nullptr;
    MemoryPicture grid;
    CurvePoints points = DiagonalCurve();

    explicit CurveWidget(HWND w) : window(w), windowDc(GetDC(w)) { grid.Load(w, windowDc, IDB_CURVE_GRID); }
    ~CurveWidget() { ReleaseDC(window, windowDc); }

    void DrawGrid() const {
        RECT client;
        GetClientRect(window, &client);
        grid.StretchTo(windowDc, client.right, client.bottom);
    }

    void Redraw() const {
        DrawGrid();
        HPEN pen = CreatePen(PS_SOLID, kCurvePenWidth, kCurveColour);
        HGDIOBJ oldPen = SelectObject(windowDc, pen);
        MoveToEx(windowDc, points[0].x, points[0].y, nullptr);
        for (const CurvePoint& point : points) LineTo(windowDc, point.x, point.y);
        SelectObject(windowDc, oldPen);
        DeleteObject(pen);
    }
};

CurveWidget* WidgetOf(HWND window) {
    return reinterpret_cast<CurveWidget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK CurveProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CurveWidget* widget = WidgetOf(window);
    switch (message) {
        case WM_CREATE:
            widget = new CurveWidget(window);
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(widget));
            widget->DrawGrid();
            return 0;
        case kCurveSetLevel:
            if (widget == nullptr) break;
            widget->points = CurveForLevel(static_cast<int>(wParam > kCurveMaxLevel ? kCurveMaxLevel : wParam));
            widget->Redraw();
            return 0;
        case kCurveRedraw:
            if (widget != nullptr) widget->Redraw();
            return 0;
        case WM_PAINT:
            // The curve is drawn after the default painting has validated the window.
            PostMessageW(window, kCurveRedraw, 0, 0);
            break;
        case WM_NCDESTROY:
            delete widget;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreatePressureCurve(HWND parent, int x, int y) {
    return CreateWidgetWindow(kCurveClass, CurveProc, parent, WS_CHILD | WS_BORDER, x, y, kCurveSize, kCurveSize);
}

}  // namespace pzui
