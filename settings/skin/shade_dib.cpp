#include "shade_dib.h"

#include <cstring>

#include "dib_block.h"

namespace pzui {

ShadeDib::~ShadeDib() {
    Release();
}

void ShadeDib::Release() {
    if (memory_ != nullptr) {
        SelectObject(memory_, oldBitmap_);
        DeleteDC(memory_);
        memory_ = nullptr;
    }
    if (section_ != nullptr) {
        DeleteObject(section_);
        section_ = nullptr;
    }
}

void ShadeDib::Assign(int width, int height, const ShadePalette& palette, const std::vector<uint8_t>& indices) {
    Release();
    width_ = width;
    height_ = height;
    block_ = BuildDibBlock(width, height, palette, indices);
}

void ShadeDib::Draw(HDC target, int x, int y) {
    if (block_.empty()) return;
    if (section_ == nullptr) {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(block_.data());
        void* bits = nullptr;
        section_ = CreateDIBSection(target, info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (section_ == nullptr) return;
        std::memcpy(bits, block_.data() + kDibHeaderSize + kDibPaletteSize,
                    block_.size() - kDibHeaderSize - kDibPaletteSize);
        memory_ = CreateCompatibleDC(target);
        oldBitmap_ = SelectObject(memory_, section_);
    }
    BitBlt(target, x, y, width_, height_, memory_, 0, 0, SRCCOPY);
}

}  // namespace pzui
