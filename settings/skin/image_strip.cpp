#include "image_strip.h"

namespace pzui {

ImageStrip::~ImageStrip() {
    Release();
}

void ImageStrip::Release() {
    if (memory_ != nullptr) {
        SelectObject(memory_, oldBitmap_);
        DeleteDC(memory_);
        memory_ = nullptr;
    }
    if (bitmap_ != nullptr) {
        DeleteObject(bitmap_);
        bitmap_ = nullptr;
    }
    width_ = height_ = 0;
    layout_ = StripLayout{};
}

bool ImageStrip::Load(HINSTANCE module, UINT bitmapId, int frameWidth, int frameHeight) {
    Release();
    bitmap_ = static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(bitmapId), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    BITMAP info{};
    if (bitmap_ == nullptr || GetObjectW(bitmap_, sizeof(info), &info) == 0) {
        Release();
        return false;
    }
    width_ = info.bmWidth;
    height_ = info.bmHeight;
    layout_ = LayOutStrip(width_, height_, frameWidth, frameHeight);
    memory_ = CreateCompatibleDC(nullptr);
    oldBitmap_ = SelectObject(memory_, bitmap_);
    return true;
}

void ImageStrip::DrawFrame(HDC target, int frame, int x, int y) const {
    if (memory_ == nullptr || frame < 0 || frame >= layout_.frameCount) return;
    const Box source = layout_.Frame(frame);
    BitBlt(target, x, y, source.Width(), source.Height(), memory_, source.left, source.top, SRCCOPY);
}

void ImageStrip::DrawPart(HDC target, const RECT& area) const {
    if (memory_ == nullptr || area.right <= area.left || area.bottom <= area.top) return;
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, memory_, area.left, area.top,
           SRCCOPY);
}

}  // namespace pzui
