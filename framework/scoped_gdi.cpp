/*
 * Builds a memory canvas, a bitmap made at a given size or handed over, selected into a new
 * compatible device context. The destructor deselects the bitmap, deletes the context, and then
 * deletes the bitmap.
 */
#include "scoped_gdi.h"

MemoryCanvas::MemoryCanvas(HDC like, int width, int height) {
    if (width <= 0 || height <= 0) return;
    Select(like != nullptr ? CreateCompatibleBitmap(like, width, height) : nullptr);
    if (bitmap_ == nullptr) return;
    dc_ = CreateCompatibleDC(like);
    if (dc_ != nullptr) previous_ = SelectObject(dc_, bitmap_);
}

// A handed-over bitmap is owned from here on: it is deleted by the destructor even when no device
// context could be made.
MemoryCanvas::MemoryCanvas(HDC like, HBITMAP owned) {
    Select(owned);
    if (bitmap_ == nullptr) return;
    dc_ = CreateCompatibleDC(like);
    if (dc_ != nullptr) previous_ = SelectObject(dc_, bitmap_);
}

void MemoryCanvas::Select(HBITMAP bitmap) {
    bitmap_ = bitmap;
    BITMAP info{};
    // When GetObjectW fails, width and height stay 0.
    if (bitmap_ != nullptr && GetObjectW(bitmap_, sizeof info, &info) != 0) {
        width_ = info.bmWidth;
        height_ = info.bmHeight;
    }
}

MemoryCanvas::~MemoryCanvas() {
    if (dc_ != nullptr) {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    if (bitmap_ != nullptr) DeleteObject(bitmap_);
}
