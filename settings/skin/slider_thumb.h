// The slider's thumb: a small child window of the trackbar showing one frame of a picture strip
// (normal, hover, pressed). It passes the mouse on to the trackbar, whose own logic moves the position.
#pragma once

#include <windows.h>

#include <memory>

#include "image_strip.h"
#include "widget_window.h"

namespace pzui {

class SliderThumb : public CWidgetWindow {
  public:
    // Creates the thumb window in `slider`, sized to one frame of `strip`.
    bool Create(HWND slider, std::unique_ptr<ImageStrip> strip);

    void SetForwardToParent(bool forward) { forward_ = forward; }
    int Frame() const { return frame_; }
    const ImageStrip& Strip() const { return *strip_; }

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void ShowFrame(int frame);
    void Forward(UINT message, WPARAM keys, LPARAM point);
    void OnButtonDown();
    void OnButtonUp();

    int frame_ = 0;
    std::unique_ptr<ImageStrip> strip_;
    bool down_ = false;
    bool toggle_ = false;
    bool forward_ = false;
    bool commandOnDown_ = false;
    bool tracking_ = false;
};

}  // namespace pzui
