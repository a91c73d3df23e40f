/*
 * Loads a bitmap resource into a memory canvas, records how it divides into frames, and copies
 * frames, parts or the whole picture onto a target device context. Every draw does nothing until a
 * load has succeeded.
 */
#include "image_strip.h"

#include "resource_module.h"

namespace pzui {

bool ImageStrip::Load(UINT bitmapId, int frameWidth, int frameHeight, PictureLoad how) {
    // The earlier picture and layout are dropped first, so a failed load leaves the strip unloaded
    // rather than keeping the old picture.
    picture_.reset();
    layout_ = StripLayout{};
    const UINT flags = how == PictureLoad::kDibSection ? LR_CREATEDIBSECTION | LR_VGACOLOR : LR_DEFAULTCOLOR;
    auto bitmap =
        static_cast<HBITMAP>(LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, flags));
    if (bitmap == nullptr) return false;
    auto picture = std::make_unique<MemoryCanvas>(nullptr, bitmap);
    if (!picture->Valid() || picture->Width() <= 0) return false;
    picture_ = std::move(picture);
    layout_ = LayOutStrip(picture_->Width(), picture_->Height(), frameWidth, frameHeight);
    return true;
}

void ImageStrip::DrawFrame(HDC target, int frame, int x, int y) const {
    if (!Loaded() || frame < 0 || frame >= layout_.frameCount) return;
    const Box source = layout_.Frame(frame);
    BitBlt(target, x, y, source.Width(), source.Height(), picture_->Dc(), source.left, source.top, SRCCOPY);
}

void ImageStrip::DrawPart(HDC target, const RECT& area) const {
    if (!Loaded() || area.right <= area.left || area.bottom <= area.top) return;
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, picture_->Dc(), area.left,
           area.top, SRCCOPY);
}

void ImageStrip::StretchTo(HDC target, int width, int height) const {
    if (!Loaded()) return;
    // COLORONCOLOR deletes the rows and columns that shrinking removes instead of merging their
    // colours.
    SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, width, height, picture_->Dc(), 0, 0, picture_->Width(), picture_->Height(), SRCCOPY);
}

}  // namespace pzui
