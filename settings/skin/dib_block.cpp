/*
 * Packs palette indices into one block laid out as an 8-bit bottom-up DIB, and reads single pixels
 * back from such a block. The little-endian helpers write and read the header fields at fixed
 * offsets; header fields not written stay zero from the block's fill.
 */
#include "dib_block.h"

#include <cstring>

namespace pzui {
namespace {

void Put32(std::vector<uint8_t>& block, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Put16(std::vector<uint8_t>& block, size_t offset, uint16_t value) {
    block[offset] = static_cast<uint8_t>(value);
    block[offset + 1] = static_cast<uint8_t>(value >> 8);
}

int32_t Get32(const std::vector<uint8_t>& block, size_t offset) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(block[offset + i]) << (8 * i);
    return static_cast<int32_t>(value);
}

}  // namespace

int DibRowStride(int width) {
    // Rounds up to a multiple of 4: width 5 gives 8, and width 8 stays 8.
    return (width + 3) / 4 * 4;
}

std::vector<uint8_t> BuildDibBlock(int width, int height, const ShadePalette& palette,
                                   const std::vector<uint8_t>& indices) {
    // Mismatched or empty input gives an empty block rather than a partial bitmap.
    if (width <= 0 || height <= 0 || indices.size() != static_cast<size_t>(width) * height) return {};
    const int stride = DibRowStride(width);
    std::vector<uint8_t> block(kDibHeaderSize + kDibPaletteSize + static_cast<size_t>(stride) * height, 0);
    Put32(block, 0, kDibHeaderSize);
    Put32(block, 4, static_cast<uint32_t>(width));
    Put32(block, 8, static_cast<uint32_t>(height));  // positive: bottom-up
    Put16(block, 12, 1);                             // planes
    Put16(block, 14, 8);                             // bits per pixel
    Put32(block, 20, static_cast<uint32_t>(stride * height));
    Put32(block, 32, 256);  // colours used
    // Entries past the palette's size, and each entry's fourth byte, stay zero.
    for (size_t i = 0; i < palette.size(); ++i) {
        uint8_t* entry = &block[kDibHeaderSize + 4 * i];
        entry[0] = palette[i].blue;
        entry[1] = palette[i].green;
        entry[2] = palette[i].red;
    }
    uint8_t* rows = &block[kDibHeaderSize + kDibPaletteSize];
    // The top row y = 0 goes to the last stored row: with height 3 it lands at offset 2 * stride,
    // and the padding bytes stay zero.
    for (int y = 0; y < height; ++y)
        std::memcpy(rows + static_cast<size_t>(height - 1 - y) * stride, &indices[static_cast<size_t>(y) * width],
                    static_cast<size_t>(width));
    return block;
}

uint8_t DibPixel(const std::vector<uint8_t>& block, int x, int y) {
    const int width = Get32(block, 4);
    const int height = Get32(block, 8);
    // x and y must lie within the width and height, which are read back from the block's own
    // header.
    const size_t row = static_cast<size_t>(height - 1 - y) * DibRowStride(width);
    return block[kDibHeaderSize + kDibPaletteSize + row + x];
}

}  // namespace pzui
