/*
 * Checks the shaded background picture. ShadeRamp builds a 256-colour palette from shadow through
 * face to highlight, and BlendPalette pulls every entry towards a colour. ShadeIndex picks a
 * palette index for a pixel from its place plus a grain number, and ShadeIndices does this for a
 * whole picture. BuildDibBlock packs palette and indices into an 8-bit device-independent bitmap.
 */
#include "shade_picture.h"

#include <gtest/gtest.h>

#include "dib_block.h"

namespace pzui {
namespace {

const Rgb kShadow{128, 128, 128};
const Rgb kFace{192, 192, 192};
const Rgb kHighlight{255, 255, 255};

// Grain source that returns r on every call.
GrainSource Constant(int r) {
    return [r] { return r; };
}

TEST(ShadePalette, RunsFromShadowThroughFaceToHighlight) {
    const ShadePalette palette = ShadeRamp(kShadow, kFace, kHighlight);
    EXPECT_EQ(palette[0], kShadow);
    EXPECT_EQ(palette[64], (Rgb{160, 160, 160}));   // (64 x 128 + 64 x 192) / 128
    EXPECT_EQ(palette[128], (Rgb{192, 192, 192}));  // (127 x 192 + 1 x 255) / 128 rounds down to the face
    EXPECT_EQ(palette[255], kHighlight);
    // The red channel never decreases along the ramp, so the two halves meet without a step back.
    for (int i = 1; i < 256; ++i) EXPECT_GE(palette[i].red, palette[i - 1].red) << i;
}

TEST(ShadePalette, ChannelsAreMixedSeparately) {
    const ShadePalette palette = ShadeRamp({0, 100, 200}, {100, 100, 100}, {200, 100, 0});
    EXPECT_EQ(palette[64], (Rgb{50, 100, 150}));
    // Index 191 lies halfway up the upper half: (64 x 100 + 64 x 200) / 128 = 150 for red and (64
    // x 100 + 64 x 0) / 128 = 50 for blue.
    EXPECT_EQ(palette[191], (Rgb{150, 100, 50}));
}

TEST(ShadePalette, BlendingMovesEveryEntryTowardsTheColour) {
    const ShadePalette palette = ShadeRamp(kShadow, kFace, kHighlight);
    const ShadePalette lighter = BlendPalette(palette, kHighlight, 10);
    EXPECT_EQ(lighter[0], (Rgb{140, 140, 140}));  // (255 x 10 + 128 x 90) / 100
    // Zero percent leaves an entry unchanged, and 100 replaces it with the colour.
    EXPECT_EQ(BlendPalette(palette, {0, 0, 0}, 0)[77], palette[77]);
    EXPECT_EQ(BlendPalette(palette, {1, 2, 3}, 100)[77], (Rgb{1, 2, 3}));
    EXPECT_EQ(BlendPalette(palette, {1, 2, 3}, 250)[77], (Rgb{1, 2, 3}));  // at most 100 percent
}

TEST(ShadeIndex, BrightestBottomLeftDarkestTopRight) {
    const int w = 60, h = 40, g = 8;
    const int mid = 16376;  // a grain number that adds nothing: 16376 / 2047 - 8 = 0
    // Arguments are x, y, width, height, granularity and grain number. With no grain, the
    // brightest corner stops g short of 255 and the darkest stops g above 0.
    EXPECT_EQ(ShadeIndex(0, h - 1, w, h, g, mid), 255 - g);
    EXPECT_EQ(ShadeIndex(w - 1, 0, w, h, g, mid), g);
    EXPECT_NEAR(ShadeIndex(w / 2, h / 2, w, h, g, mid), 128, 2);
}

TEST(ShadeIndex, GrainStaysWithinGranularity) {
    const int g = 8;
    for (int y = 0; y < 30; y += 7)
        for (int x = 0; x < 50; x += 9) {
            const int plain = ShadeIndex(x, y, 50, 30, g, 16376);
            for (int r : {0, 1, 2046, 2047, 16376, 32766, 32767}) {
                const int grained = ShadeIndex(x, y, 50, 30, g, r);
                EXPECT_GE(grained - plain, -g) << r;
                EXPECT_LE(grained - plain, g) << r;
            }
        }
    // For granularity 8 the grain shift is r / 2047 - 8: 0 / 2047 - 8 = -8 and 32767 / 2047 - 8 =
    // 16 - 8 = 8, the two ends of the allowed range.
    EXPECT_EQ(ShadeIndex(0, 0, 50, 30, g, 0) - ShadeIndex(0, 0, 50, 30, g, 16376), -8);
    EXPECT_EQ(ShadeIndex(0, 0, 50, 30, g, 32767) - ShadeIndex(0, 0, 50, 30, g, 16376), 8);
}

TEST(ShadeIndex, DefaultGrainSourceStaysInRange) {
    // Seeded with 12345; every draw must fit the 0 to 32767 range that ShadeIndex is tested with.
    GrainSource grain = DefaultGrainSource(12345);
    for (int i = 0; i < 10000; ++i) {
        const int r = grain();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(ShadeIndices, OneGrainNumberPerPixelRowByRow) {
    int calls = 0;
    // The source returns 1000, 2000 and so on in call order. Index 7 of a 5 x 3 picture is x 2, y
    // 1, so it must have seen the eighth value, 8000.
    const auto indices = ShadeIndices(5, 3, 8, [&calls] { return ++calls * 1000; });
    ASSERT_EQ(indices.size(), 15u);
    EXPECT_EQ(calls, 15);
    EXPECT_EQ(indices[7], ShadeIndex(2, 1, 5, 3, 8, 8000));
    EXPECT_TRUE(ShadeIndices(0, 3, 8, Constant(0)).empty());
}

TEST(DibBlock, RowsAreStoredBottomUpAndPadded) {
    const ShadePalette palette = ShadeRamp(kShadow, kFace, kHighlight);
    const std::vector<uint8_t> indices{1, 2, 3, 4, 5, 6};  // 3 x 2
    const auto block = BuildDibBlock(3, 2, palette, indices);
    ASSERT_EQ(block.size(), static_cast<size_t>(kDibHeaderSize + kDibPaletteSize + 4 * 2));
    // The first field of the 40-byte bitmap info header is its own size, and byte 14 holds the bit
    // count.
    EXPECT_EQ(block[0], 40);
    EXPECT_EQ(block[14], 8);  // bits per pixel
    // Each 3-pixel row is padded to 4 bytes, so the second stored row starts at offset 4 and holds
    // the top row 1, 2, 3.
    const uint8_t* rows = &block[kDibHeaderSize + kDibPaletteSize];
    EXPECT_EQ(rows[0], 4);  // the bottom row comes first
    EXPECT_EQ(rows[4], 1);
    // DibPixel counts y from the top, so (2, 1) reads the last index of the bottom row, 6.
    EXPECT_EQ(DibPixel(block, 2, 1), 6);
    EXPECT_EQ(block[kDibHeaderSize + 4 * 255 + 2], 255);  // palette entries are blue, green, red, 0
    // Two indices do not match the six pixels of a 3 x 2 picture, and the result is empty.
    EXPECT_TRUE(BuildDibBlock(3, 2, palette, {1, 2}).empty());
}

}  // namespace
}  // namespace pzui
