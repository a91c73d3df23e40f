// An 8-bit device-independent bitmap in one block of memory: the 40-byte header, 256 palette entries
// (blue, green, red, 0) and the rows bottom-up, each padded to a multiple of 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "shade_picture.h"

namespace pzui {

constexpr int kDibHeaderSize = 40;
constexpr int kDibPaletteSize = 256 * 4;

int DibRowStride(int width);

// `indices` holds width x height palette indices, row by row from the top.
std::vector<uint8_t> BuildDibBlock(int width, int height, const ShadePalette& palette,
                                   const std::vector<uint8_t>& indices);

// The palette index of pixel (x, y) (from the top) in such a block.
uint8_t DibPixel(const std::vector<uint8_t>& block, int x, int y);

}  // namespace pzui
