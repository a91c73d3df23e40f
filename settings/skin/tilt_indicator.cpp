/*
 * A dial window that stores the hand's angle and length and repaints whenever they change. On
 * WM_PAINT it stretches the dial picture over its 40 x 40 area and draws a line from the centre to
 * the point TiltHandEnd returns. The hand is set directly, through SetTiltHand with a window
 * handle, or by sending kTiltSetHand.
 */
#include "tilt_indicator.h"

#include "artwork_ids.h"
#include "tilt_hand.h"

namespace pzui {
namespace {

const CWidgetWindow::WindowClass kClockClass{L"PzWTClock", CS_HREDRAW | CS_VREDRAW,
                                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)};
const RECT kDialRect{0, 0, kTiltDialSize, kTiltDialSize};

}  // namespace

bool TiltIndicator::Create(HWND parent, int x, int y) {
    dial_.Load(IDB_TILT_DIAL, 0, 0, PictureLoad::kDibSection);
    return CreateWidget(kClockClass, parent, WS_CHILD | WS_VISIBLE, {x, y, x + kTiltDialSize, y + kTiltDialSize});
}

void TiltIndicator::SetHand(double angle, double length) {
    angle_ = angle;
    length_ = length;
    // The whole dial is invalidated, because the old hand may lie anywhere in it.
    InvalidateRect(m_hWnd, &kDialRect, TRUE);
}

void TiltIndicator::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    dial_.StretchTo(dc, kTiltDialSize, kTiltDialSize);
    const HandEnd end = TiltHandEnd(angle_, length_);
    MoveToEx(dc, kTiltDialSize / 2, kTiltDialSize / 2, nullptr);
    LineTo(dc, end.x, end.y);
    EndPaint(m_hWnd, &paint);
}

LRESULT TiltIndicator::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case kTiltSetHand:
            // Both values pass through LONG, so negative angles and lengths keep their sign; a
            // message can carry only whole numbers.
            SetHand(static_cast<double>(static_cast<LONG>(lParam)), static_cast<double>(static_cast<LONG>(wParam)));
            break;
        default:
            break;
    }
    // A widget never ends its thread's message loop: its owner decides when the program ends.
    return Default(message, wParam, lParam);
}

void SetTiltHand(HWND indicator, double angle, double length) {
    // dynamic_cast leaves any window that is not a TiltIndicator untouched.
    if (auto* tilt = dynamic_cast<TiltIndicator*>(CWnd::FromHandle(indicator)); tilt != nullptr)
        tilt->SetHand(angle, length);
}

}  // namespace pzui
