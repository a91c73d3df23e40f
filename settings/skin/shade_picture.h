// The soft-bump picture behind shaded buttons: a 256-entry palette running from the shadow colour
// through the face colour to the highlight, and an 8-bit index per pixel that is brightest towards the
// bottom-left, darkest towards the top-right, with cubic slopes and a little grain.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace pzui {

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    bool operator==(const Rgb& other) const { return red == other.red && green == other.green && blue == other.blue; }
};

using ShadePalette = std::array<Rgb, 256>;

// A pseudo-random number from 0 to 32767 for each pixel's grain.
using GrainSource = std::function<int()>;

// The grain the program uses: a small linear congruential generator seeded per picture.
GrainSource DefaultGrainSource(uint32_t seed);

// Shadow -> face over entries 0..127, face -> highlight over 128..255 (entry 255 is the highlight).
ShadePalette ShadeRamp(Rgb shadow, Rgb face, Rgb highlight);

// Every entry moved `percent` (0..100) of the way towards `colour`.
ShadePalette BlendPalette(const ShadePalette& palette, Rgb colour, int percent);

// The palette index of pixel (x, y) (0, 0 at the top left) of a width x height picture with
// granularity g (1..127; grain lies within -g..+g), given the grain source's number r.
int ShadeIndex(int x, int y, int width, int height, int granularity, int r);

// All indices, row by row from the top, one grain number drawn per pixel.
std::vector<uint8_t> ShadeIndices(int width, int height, int granularity, const GrainSource& grain);

}  // namespace pzui
