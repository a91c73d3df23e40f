// A small 8-bit palette picture held in memory (header, palette and pixel rows in one block) and drawn
// 1:1 through a DIB section made on first drawing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "scoped_gdi.h"
#include "shade_picture.h"

namespace pzui {

class ShadeDib {
  public:
    ShadeDib() = default;
    ShadeDib(const ShadeDib&) = delete;
    ShadeDib& operator=(const ShadeDib&) = delete;

    // `indices` holds width x height palette indices, row by row from the top.
    void Assign(int width, int height, const ShadePalette& palette, const std::vector<uint8_t>& indices);
    void Draw(HDC target, int x, int y);
    bool Empty() const { return block_.empty(); }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> block_;
    std::unique_ptr<MemoryCanvas> picture_;  // the DIB section, made on first drawing
};

}  // namespace pzui
