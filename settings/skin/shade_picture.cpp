/*
 * Computes the pictures behind shaded buttons. ShadeRamp builds a 256-entry palette, and
 * BlendPalette tints it. ShadeIndex turns a pixel's position into a palette index with cubic
 * slopes plus grain. ShadeIndices walks every pixel row by row from the top and draws one grain
 * number per pixel from the given GrainSource.
 */
#include "shade_picture.h"

#include <algorithm>

namespace pzui {
namespace {

constexpr int kGrainMaximum = 32767;

uint8_t Mix(int from, int to, int step, int steps) {
    // Linear mix: step 0 gives from and step == steps gives to; for example, Mix(0, 255, 64, 128)
    // = (64 * 255) / 128 = 127.
    return static_cast<uint8_t>(((steps - step) * from + step * to) / steps);
}

Rgb MixRgb(Rgb from, Rgb to, int step) {
    return {Mix(from.red, to.red, step, 128), Mix(from.green, to.green, step, 128), Mix(from.blue, to.blue, step, 128)};
}

uint8_t Blend(int entry, int colour, int percent) {
    // Percent 0 keeps the entry and 100 gives the colour; for example, entry 200 and colour 100 at
    // 50 give 150.
    return static_cast<uint8_t>((colour * percent + entry * (100 - percent)) / 100);
}

int Cube(int v) {
    // This flattens the middle and steepens the ends: Cube(64) = 16, Cube(127) = 125 and
    // Cube(-127) = -125.
    return v * v * v / 16384;
}

}  // namespace

GrainSource DefaultGrainSource(uint32_t seed) {
    return [state = seed]() mutable {
        state = state * 214013u + 2531011u;
        // Fifteen bits from bit 16 of the state give 0..32767.
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
}

ShadePalette ShadeRamp(Rgb shadow, Rgb face, Rgb highlight) {
    ShadePalette palette{};
    for (int i = 0; i < 128; ++i) palette[i] = MixRgb(shadow, face, i);
    // Starting at 1 keeps the face colour at entry 127 from being repeated; 127 + 128 puts the
    // highlight at entry 255.
    for (int i = 1; i <= 128; ++i) palette[127 + i] = MixRgb(face, highlight, i);
    return palette;
}

ShadePalette BlendPalette(const ShadePalette& palette, Rgb colour, int percent) {
    percent = std::clamp(percent, 0, 100);
    ShadePalette blended{};
    for (size_t i = 0; i < palette.size(); ++i) {
        const Rgb& e = palette[i];
        blended[i] = {Blend(e.red, colour.red, percent), Blend(e.green, colour.green, percent),
                      Blend(e.blue, colour.blue, percent)};
    }
    return blended;
}

int ShadeIndex(int x, int y, int width, int height, int granularity, int r) {
    // A picture with no area gives the middle index.
    if (width <= 0 || height <= 0) return 128;
    const int g = std::clamp(granularity, 1, 127);
    const int h = 255 * y / height - 127;
    // h runs from -127 at the top row towards +128 at the bottom, and v runs from +128 at the left
    // column towards -127 at the right.
    const int v = 255 * (width - x) / width - 127;
    // For example, with g = 8, the top-left gives h = -127 and v = 128, so (-125 + 128) * 120 /
    // 128 + 128 = 130; the bottom-left of a 200-high picture gives (122 + 128) * 120 / 128 + 128 =
    // 362.
    const int slope = (Cube(h) + Cube(v)) * (128 - g) / 128 + 128;
    // With g = 8 the divisor is 32767 / 16 = 2047, so r = 0 gives -8 and r = 32767 gives 16 - 8 =
    // +8.
    const int grain = std::clamp(r, 0, kGrainMaximum) / (kGrainMaximum / (2 * g)) - g;
    // The inner clamp leaves room for grain of up to g either way; the 362 above becomes 247, and
    // with +8 grain it reaches 255.
    return std::clamp(std::clamp(slope, g, 255 - g) + grain, 0, 255);
}

std::vector<uint8_t> ShadeIndices(int width, int height, int granularity, const GrainSource& grain) {
    std::vector<uint8_t> indices;
    if (width <= 0 || height <= 0) return indices;
    indices.reserve(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices.push_back(static_cast<uint8_t>(ShadeIndex(x, y, width, height, granularity, grain())));
    return indices;
}

}  // namespace pzui
