#include "tilt_indicator.h"

#include "artwork_ids.h"
#include "tilt_hand.h"
#include "widget_window.h"

namespace pzui {
namespace {

const wchar_t kClockClass[] = L"PzWTClock";
const RECT kDialRect{0, 0, kTiltDialSize, kTiltDialSize};

struct TiltDial {
    HWND window = nullptr;
    HDC windowDc = nullptr;  // taken at creation and kept for the window's life
    MemoryPicture dial;
    double angle = 0.0;   // radians, 0 pointing up, growing clockwise
    double length = 0.0;  // sixths of a pixel; 0 shows no hand

    explicit TiltDial(HWND w) : window(w), windowDc(GetDC(w)) {
        if (!dial.Load(w, windowDc, IDB_TILT_DIAL)) return;
        RECT client;
        GetClientRect(w, &client);
        dial.StretchTo(windowDc, client.right, client.bottom);
    }
    ~TiltDial() { ReleaseDC(window, windowDc); }

    void Paint() const {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        dial.StretchTo(dc, kTiltDialSize, kTiltDialSize);
        const HandEnd end = TiltHandEnd(angle, length);
        MoveToEx(dc, kTiltDialSize / 2, kTiltDialSize / 2, nullptr);
        LineTo(dc, end.x, end.y);
        EndPaint(window, &paint);
    }
};

TiltDial* DialOf(HWND window) {
    return reinterpret_cast<TiltDial*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TiltDial* dial = DialOf(window);
    switch (message) {
        case WM_CREATE:
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TiltDial(window)));
            break;
        case WM_PAINT:
            if (dial == nullptr) break;
            dial->Paint();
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
            delete dial;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            break;
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateTiltIndicator(HWND parent, int x, int y) {
    return CreateWidgetWindow(kClockClass, ClockProc, parent, WS_CHILD, x, y, kTiltDialSize, kTiltDialSize);
}

void SetTiltHand(HWND indicator, double angle, double length) {
    TiltDial* dial = DialOf(indicator);
    if (dial == nullptr) return;
    dial->angle = angle;
    dial->length = length;
    InvalidateRect(indicator, &kDialRect, TRUE);
}

}  // namespace pzui
