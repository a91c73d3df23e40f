// The tilt indicator (window class "PzWTClock"): a 40 x 40 child window showing the pen's tilt as one
// hand drawn from the centre over a dial picture, like the hand of a clock.
#pragma once

#include <windows.h>

namespace pzui {

// wParam: the hand length in sixths of a pixel; lParam: the angle in radians (both whole numbers).
constexpr UINT kTiltSetHand = WM_USER + 100;

// Registers the class (again on every call) and creates, shows and updates the indicator at (x, y) of
// `parent`; null when it could not be made.
HWND CreateTiltIndicator(HWND parent, int x, int y);

// The owner's way to move the hand: angle in radians (0 up, clockwise), length in sixths of a pixel.
void SetTiltHand(HWND indicator, double angle, double length);

}  // namespace pzui
