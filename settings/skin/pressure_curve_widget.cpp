#include "pressure_curve_widget.h"

#include "artwork_ids.h"
#include "curve_points.h"

namespace pzui {
namespace {

const wchar_t kCurveClass[] = L"PzWTCurve";
constexpr int kCurvePenWidth = 2;

// What one widget holds: its own device context, kept for its life, and the grid picture.
struct CurveWidget {
    HDC windowDc = nullptr;
    HDC grid = nullptr;
    HBITMAP gridBitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    int gridWidth = 0;
    int gridHeight = 0;
    CurvePoints points = DiagonalCurve();
};

CurveWidget* WidgetOf(HWND window) {
    return reinterpret_cast<CurveWidget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void DrawGrid(HWND window, const CurveWidget& widget) {
    if (widget.grid == nullptr) return;
    RECT client;
    GetClientRect(window, &client);
    SetStretchBltMode(widget.windowDc, COLORONCOLOR);
    StretchBlt(widget.windowDc, 0, 0, client.right, client.bottom, widget.grid, 0, 0, widget.gridWidth,
               widget.gridHeight, SRCCOPY);
}

void Redraw(HWND window, const CurveWidget& widget) {
    DrawGrid(window, widget);
    HPEN pen = CreatePen(PS_SOLID, kCurvePenWidth, kCurveColour);
    HGDIOBJ oldPen = SelectObject(widget.windowDc, pen);
    MoveToEx(widget.windowDc, widget.points[0].x, widget.points[0].y, nullptr);
    for (const CurvePoint& point : widget.points) LineTo(widget.windowDc, point.x, point.y);
    SelectObject(widget.windowDc, oldPen);
    DeleteObject(pen);
}

CurveWidget* CreateWidget(HWND window) {
    auto* widget = new CurveWidget;
    widget->windowDc = GetDC(window);
    widget->grid = CreateCompatibleDC(widget->windowDc);
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    widget->gridBitmap = static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(IDB_CURVE_GRID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_VGACOLOR));
    BITMAP info{};
    if (widget->gridBitmap != nullptr && GetObjectW(widget->gridBitmap, sizeof(info), &info) != 0) {
        widget->gridWidth = info.bmWidth;
        widget->gridHeight = info.bmHeight;
        widget->oldBitmap = SelectObject(widget->grid, widget->gridBitmap);
    } else {
        DeleteDC(widget->grid);
        widget->grid = nullptr;
    }
    DrawGrid(window, *widget);
    return widget;
}

void DestroyWidget(HWND window, CurveWidget* widget) {
    if (widget->grid != nullptr) {
        SelectObject(widget->grid, widget->oldBitmap);
        DeleteDC(widget->grid);
    }
    if (widget->gridBitmap != nullptr) DeleteObject(widget->gridBitmap);
    ReleaseDC(window, widget->windowDc);
    delete widget;
}

LRESULT CALLBACK CurveProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CurveWidget* widget = WidgetOf(window);
    switch (message) {
        case WM_CREATE:
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(CreateWidget(window)));
            return 0;
        case kCurveSetLevel:
            if (widget == nullptr) break;
            widget->points = CurveForLevel(static_cast<int>(wParam > kCurveMaxLevel ? kCurveMaxLevel : wParam));
            Redraw(window, *widget);
            return 0;
        case kCurveRedraw:
            if (widget != nullptr) Redraw(window, *widget);
            return 0;
        case WM_PAINT:
            // The curve is drawn after the default painting has validated the window.
            PostMessageW(window, kCurveRedraw, 0, 0);
            break;
        case WM_NCDESTROY:
            if (widget != nullptr) DestroyWidget(window, widget);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreatePressureCurve(HWND parent, int x, int y) {
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = CurveProc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kCurveClass;
    RegisterClassExW(&wc);  // fails harmlessly when the class exists

    HWND window = CreateWindowExW(0, kCurveClass, L"", WS_CHILD | WS_BORDER, x, y, kCurveSize, kCurveSize, parent,
                                  nullptr, module, nullptr);
    if (window == nullptr) return nullptr;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

}  // namespace pzui
