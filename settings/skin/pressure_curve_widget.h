// The pressure curve widget (window class "PzWTCurve"): a 200 x 200 child window showing the response
// of a sensitivity level as a magenta curve over the grid picture.
#pragma once

#include <windows.h>

namespace pzui {

constexpr UINT kCurveSetLevel = WM_USER + 100;  // wParam: the level, 0..200
constexpr UINT kCurveRedraw = WM_USER + 101;
constexpr int kCurveSize = 200;
constexpr COLORREF kCurveColour = RGB(255, 0, 255);

// Registers the class (again on every call) and creates, shows and updates the widget at (x, y) of
// `parent`; null when it could not be made.
HWND CreatePressureCurve(HWND parent, int x, int y);

}  // namespace pzui
