#include "tilt_indicator.h"

#include "artwork_ids.h"
#include "tilt_hand.h"

namespace pzui {
namespace {

const wchar_t kClockClass[] = L"PzWTClock";
const RECT kDialRect{0, 0, kTiltDialSize, kTiltDialSize};

struct TiltDial {
    HDC windowDc = nullptr;
    HDC dial = nullptr;
    HBITMAP dialBitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    int dialWidth = 0;
    int dialHeight = 0;
    double angle = 0.0;   // radians, 0 pointing up, growing clockwise
    double length = 0.0;  // sixths of a pixel; 0 shows no hand
};

TiltDial* DialOf(HWND window) {
    return reinterpret_cast<TiltDial*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void StretchDial(HDC target, const TiltDial& dial, int width, int height) {
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, width, height, dial.dial, 0, 0, dial.dialWidth, dial.dialHeight, SRCCOPY);
}

TiltDial* CreateDial(HWND window) {
    auto* dial = new TiltDial;
    dial->windowDc = GetDC(window);
    dial->dial = CreateCompatibleDC(dial->windowDc);
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    dial->dialBitmap = static_cast<HBITMAP>(
        LoadImageW(module, MAKEINTRESOURCEW(IDB_TILT_DIAL), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_VGACOLOR));
    BITMAP info{};
    if (dial->dialBitmap == nullptr || GetObjectW(dial->dialBitmap, sizeof(info), &info) == 0) {
        DeleteDC(dial->dial);
        dial->dial = nullptr;
        return dial;
    }
    dial->dialWidth = info.bmWidth;
    dial->dialHeight = info.bmHeight;
    dial->oldBitmap = SelectObject(dial->dial, dial->dialBitmap);
    RECT client;
    GetClientRect(window, &client);
    StretchDial(dial->windowDc, *dial, client.right, client.bottom);
    return dial;
}

void DestroyDial(HWND window, TiltDial* dial) {
    if (dial->dial != nullptr) {
        SelectObject(dial->dial, dial->oldBitmap);
        DeleteDC(dial->dial);
    }
    if (dial->dialBitmap != nullptr) DeleteObject(dial->dialBitmap);
    ReleaseDC(window, dial->windowDc);
    delete dial;
}

void Paint(HWND window, const TiltDial& dial) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (dial.dial != nullptr) StretchDial(dc, dial, kTiltDialSize, kTiltDialSize);
    const HandEnd end = TiltHandEnd(dial.angle, dial.length);
    MoveToEx(dc, kTiltDialSize / 2, kTiltDialSize / 2, nullptr);
    LineTo(dc, end.x, end.y);
    EndPaint(window, &paint);
}

LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TiltDial* dial = DialOf(window);
    switch (message) {
        case WM_CREATE:
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(CreateDial(window)));
            break;
        case WM_PAINT:
            if (dial == nullptr) break;
            Paint(window, *dial);
            return 0;
        case kTiltSetHand:
            if (dial != nullptr) {
                dial->length = static_cast<double>(static_cast<LONG>(wParam));
                dial->angle = static_cast<double>(static_cast<LONG>(lParam));
                InvalidateRect(window, &kDialRect, TRUE);
            }
            break;
        case WM_DESTROY:
            // The indicator lives as long as the program's main window, so this only ends a loop that is
            // ending anyway.
            PostQuitMessage(0);
            break;
        case WM_NCDESTROY:
            if (dial != nullptr) DestroyDial(window, dial);
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateTiltIndicator(HWND parent, int x, int y) {
    auto* module = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ClockProc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kClockClass;
    RegisterClassExW(&wc);  // fails harmlessly when the class exists

    HWND window = CreateWindowExW(0, kClockClass, L"", WS_CHILD, x, y, kTiltDialSize, kTiltDialSize, parent, nullptr,
                                  module, nullptr);
    if (window == nullptr) return nullptr;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

void SetTiltHand(HWND indicator, double angle, double length) {
    TiltDial* dial = DialOf(indicator);
    if (dial == nullptr) return;
    dial->angle = angle;
    dial->length = length;
    InvalidateRect(indicator, &kDialRect, TRUE);
}

}  // namespace pzui
