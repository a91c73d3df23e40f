// A bitmap resource cut into equal frames (the slider's thumb states) or used whole (a channel picture).
#pragma once

#include <windows.h>

#include "image_strip_layout.h"

namespace pzui {

class ImageStrip {
  public:
    ImageStrip() = default;
    ~ImageStrip();
    ImageStrip(const ImageStrip&) = delete;
    ImageStrip& operator=(const ImageStrip&) = delete;

    // Frame sizes of 0 take the whole bitmap in that direction.
    bool Load(HINSTANCE module, UINT bitmapId, int frameWidth = 0, int frameHeight = 0);
    bool Loaded() const { return bitmap_ != nullptr; }

    int FrameCount() const { return layout_.frameCount; }
    int FrameWidth() const { return layout_.frameWidth; }
    int FrameHeight() const { return layout_.frameHeight; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void DrawFrame(HDC target, int frame, int x, int y) const;
    // Copies the part `area` of the picture to the same place in `target`.
    void DrawPart(HDC target, const RECT& area) const;

  private:
    void Release();

    StripLayout layout_;
    HBITMAP bitmap_ = nullptr;
    HDC memory_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace pzui
