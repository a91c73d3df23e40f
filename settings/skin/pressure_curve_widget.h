// The pressure curve widget (window class "PzWTCurve"): a 200 x 200 child window showing the response
// of a sensitivity level as a magenta curve over the grid picture.
#pragma once

#include <windows.h>

#include "curve_points.h"
#include "image_strip.h"
#include "widget_window.h"

namespace pzui {

constexpr UINT kCurveSetLevel = WM_USER + 100;  // wParam: the level, 0..200
constexpr UINT kCurveRedraw = WM_USER + 101;
constexpr int kCurveSize = 200;
constexpr COLORREF kCurveColour = RGB(255, 0, 255);

class PressureCurve : public CWidgetWindow {
  public:
    // Creates, shows and updates the widget at (x, y) of `parent`.
    bool Create(HWND parent, int x, int y);
    // The curve of `level` (0..200), drawn at once.
    void SetLevel(int level);

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint();
    void RedrawNow();

    ImageStrip grid_;
    CurvePoints points_ = DiagonalCurve();
};

}  // namespace pzui
