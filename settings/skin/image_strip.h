// A bitmap resource of the resource module held in a memory device context: cut into equal frames (the
// slider's thumb states), drawn in part (a channel picture) or stretched whole over a window (the curve
// grid, the tilt dial).
#pragma once

#include <windows.h>

#include <memory>

#include "image_strip_layout.h"
#include "scoped_gdi.h"

namespace pzui {

// How the bitmap is loaded: in the display's colours, or as a device-independent section with the VGA
// colours kept (the widgets' pictures).
enum class PictureLoad { kDisplayColours, kDibSection };

class ImageStrip {
  public:
    // Frame sizes of 0 take the whole bitmap in that direction.
    bool Load(UINT bitmapId, int frameWidth = 0, int frameHeight = 0, PictureLoad how = PictureLoad::kDisplayColours);
    bool Loaded() const { return picture_ != nullptr; }

    int FrameCount() const { return layout_.frameCount; }
    int FrameWidth() const { return layout_.frameWidth; }
    int FrameHeight() const { return layout_.frameHeight; }
    int Width() const { return Loaded() ? picture_->Width() : 0; }
    int Height() const { return Loaded() ? picture_->Height() : 0; }

    void DrawFrame(HDC target, int frame, int x, int y) const;
    // Copies the part `area` of the picture to the same place in `target`.
    void DrawPart(HDC target, const RECT& area) const;
    // The whole picture stretched over (0, 0, width, height) of `target`.
    void StretchTo(HDC target, int width, int height) const;

  private:
    StripLayout layout_;
    std::unique_ptr<MemoryCanvas> picture_;
};

}  // namespace pzui
