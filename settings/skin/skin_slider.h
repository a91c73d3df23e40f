// A standard trackbar painted with pictures: the channel before the thumb from a "filled" bitmap, after
// it from an "empty" one, and the thumb as a separate picture window that passes the mouse on to the
// trackbar, so dragging behaves exactly as with the standard thumb. A tooltip shows the position; the
// mouse wheel is ignored.
#pragma once

#include <windows.h>

#include <memory>

#include "controls.h"
#include "image_strip.h"
#include "slider_thumb.h"

namespace pzui {

class SkinSlider : public CSliderCtrl {
  public:
    SkinSlider() = default;
    ~SkinSlider() override;

    // Once only, for a nonzero bitmap id: the thumb from a strip of `frameWidth` x `frameHeight` frames.
    void SetThumb(UINT bitmapId, int frameWidth, int frameHeight);
    // Once the thumb is there: the tooltip with the position. Apart from the thumb, so that a window can
    // add it after its first paint.
    void AddTooltip();
    // Replaces both channel pictures and sizes the slider to the filled picture.
    void SetChannel(UINT emptyBitmapId, UINT filledBitmapId);

    HWND Tooltip() const { return tooltip_; }
    HWND ThumbWindow() const { return thumb_ != nullptr ? thumb_->GetSafeHwnd() : nullptr; }

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    bool Vertical() const;
    bool ReadyToPaint() const;
    RECT ThumbPlacement() const;
    // Draws the channel; the filled part ends at the thumb's near edge while the pointer moves.
    void DrawChannel(HDC dc, const RECT& thumb, bool endAtNearEdge) const;
    void Paint();
    void UpdateTooltipText();
    // The thumb's tool sees the thumb's mouse messages itself; the slider relays its own.
    void AddTool(HWND tool, bool subclass);
    void RelayToTooltip(UINT message, WPARAM wParam, LPARAM lParam);
    // Above the thumb, clear of the end labels below the slider.
    void PlaceTooltip() const;
    void DestroyTooltip();

    std::unique_ptr<SliderThumb> thumb_;
    ImageStrip filled_;
    ImageStrip empty_;
    HWND tooltip_ = nullptr;
};

}  // namespace pzui
