/*
 * Keeps a palette picture as one packed block and draws it. Assign replaces the block and drops
 * any section made from the old one. Draw turns the block into a DIB section on first use and
 * afterwards only copies it 1:1 to the target.
 */
#include "shade_dib.h"

#include <cstring>

#include "dib_block.h"

namespace pzui {

void ShadeDib::Assign(int width, int height, const ShadePalette& palette, const std::vector<uint8_t>& indices) {
    // Dropping the canvas makes the next Draw build a new section from the new block.
    picture_.reset();
    width_ = width;
    height_ = height;
    block_ = BuildDibBlock(width, height, palette, indices);
}

void ShadeDib::Draw(HDC target, int x, int y) {
    if (block_.empty()) return;
    if (picture_ == nullptr) {
        const auto* info = reinterpret_cast<const BITMAPINFO*>(block_.data());
        void* bits = nullptr;
        HBITMAP section = CreateDIBSection(target, info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // When the section or canvas cannot be made, nothing is drawn and picture_ stays empty, so
        // the next Draw tries again.
        if (section == nullptr) return;
        // The pixel rows follow the header and palette in the block and are copied into the
        // section's own bits.
        std::memcpy(bits, block_.data() + kDibHeaderSize + kDibPaletteSize,
                    block_.size() - kDibHeaderSize - kDibPaletteSize);
        auto picture = std::make_unique<MemoryCanvas>(target, section);
        if (!picture->Valid()) return;
        picture_ = std::move(picture);
    }
    BitBlt(target, x, y, width_, height_, picture_->Dc(), 0, 0, SRCCOPY);
}

}  // namespace pzui
