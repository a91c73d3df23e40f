// The tilt indicator (window class "PzWTClock"): a 40 x 40 child window showing the pen's tilt as one
// hand drawn from the centre over a dial picture, like the hand of a clock.
#pragma once

#include <windows.h>

#include "image_strip.h"
#include "widget_window.h"

namespace pzui {

// wParam: the hand length in sixths of a pixel; lParam: the angle in radians (both whole numbers).
constexpr UINT kTiltSetHand = WM_USER + 100;

class TiltIndicator : public CWidgetWindow {
  public:
    // Creates, shows and updates the indicator at (x, y) of `parent`.
    bool Create(HWND parent, int x, int y);
    // Angle in radians (0 up, clockwise), length in sixths of a pixel.
    void SetHand(double angle, double length);

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint();

    ImageStrip dial_;
    double angle_ = 0.0;
    double length_ = 0.0;  // 0 shows no hand
};

// The hand of the indicator whose window is `indicator`; nothing for any other window.
void SetTiltHand(HWND indicator, double angle, double length);

}  // namespace pzui
