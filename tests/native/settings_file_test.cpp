/*
 * Checks LoadSettingsFileCore, which reads settings bytes, given as a pointer and a length, into a
 * SettingsRecord and returns how many fields it took. Each test builds the bytes with FileOf and
 * starts from an all-zero record from Blank. It then checks the count, the loaded fields, the
 * defaults for fields the bytes do not cover, and the bytes the load must leave alone. Only the
 * first sixteen bytes are read, and an area with no width or height is replaced by the whole
 * tablet.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "settings_file.h"

namespace {

using pz::SettingsRecord;

// Lays each 16-bit word out low byte first, so 0xBEEF becomes 0xEF then 0xBE; eight words make the
// sixteen-byte file.
std::vector<uint8_t> FileOf(std::initializer_list<uint16_t> words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
        bytes.push_back(static_cast<uint8_t>(w));
        bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    return bytes;
}

SettingsRecord Blank() {
    SettingsRecord record;
    // Zeroing every byte, padding included, lets the memcmp below compare whole tails of two
    // records.
    std::memset(&record, 0, sizeof record);
    return record;
}

TEST(SettingsFile, SixteenBytesLoadTheSixFieldsAndNeverThePositionWindow) {
    // Words 0 and 1 are the pressure and Reserved10. Words 2 and 3 carry 0xBEEF and 0xCAFE, and
    // the expected count of six shows they are not loaded as a field.
    const auto file = FileOf({100, 7, 0xBEEF, 0xCAFE, 1000, 1100, 9000, 7000});
    SettingsRecord record = Blank();
    record.PositionWindow = 0x1234;
    ASSERT_EQ(pz::LoadSettingsFileCore(file.data(), file.size(), record), 6);
    EXPECT_EQ(record.PressureLevel, 100);
    EXPECT_EQ(record.Reserved10, 7);
    EXPECT_EQ(record.PositionWindow, 0x1234u);
    EXPECT_EQ(record.AreaLeft, 1000);
    EXPECT_EQ(record.AreaTop, 1100);
    EXPECT_EQ(record.AreaRight, 9000);
    EXPECT_EQ(record.AreaBottom, 7000);
    // Nothing past the six fields is touched by the 16-byte load.
    SettingsRecord untouched = Blank();
    untouched.PositionWindow = 0x1234;
    // Compares every byte from ShowTrayIcon to the end of the record with a blank record that has
    // only PositionWindow set.
    EXPECT_EQ(0, std::memcmp(&record.ShowTrayIcon, &untouched.ShowTrayIcon,
                             sizeof record - offsetof(SettingsRecord, ShowTrayIcon)));
}

TEST(SettingsFile, BytesAfterTheFirstSixteenAreIgnoredByTheCoreLoad) {
    auto file = FileOf({150, 0, 0, 0, 1, 2, 3, 4});
    // Pads the file to 40 bytes of 0xFF; if any of bytes 16 to 39 were read, ShowTrayIcon would
    // not stay 0.
    file.resize(40, 0xFF);
    SettingsRecord record = Blank();
    EXPECT_EQ(pz::LoadSettingsFileCore(file.data(), file.size(), record), 6);
    EXPECT_EQ(record.PressureLevel, 150);
    EXPECT_EQ(record.ShowTrayIcon, 0);
}

struct ShortFileCase {
    // Number of bytes of the full file handed to the loader, and the field count it should report.
    size_t size;
    int fieldsLoaded;
    uint16_t pressure, left, top, right, bottom;
};

class ShortSettingsFile : public ::testing::TestWithParam<ShortFileCase> {};

// A truncated file loads each field it holds whole; the others take linear pressure and the whole tablet.
TEST_P(ShortSettingsFile, LoadsWhatItCoversAndDefaultsTheRest) {
    const ShortFileCase c = GetParam();
    const auto full = FileOf({60, 9, 0, 0, 500, 600, 700, 800});
    SettingsRecord record = Blank();
    // Passing c.size rather than full.size() shows the loader only the first c.size bytes of the
    // same sixteen.
    EXPECT_EQ(pz::LoadSettingsFileCore(full.data(), c.size, record), c.fieldsLoaded);
    EXPECT_EQ(record.PressureLevel, c.pressure);
    EXPECT_EQ(record.AreaLeft, c.left);
    EXPECT_EQ(record.AreaTop, c.top);
    EXPECT_EQ(record.AreaRight, c.right);
    EXPECT_EQ(record.AreaBottom, c.bottom);
}

// A field loads only when both its bytes are present: 1 byte gives nothing, 9 bytes still give two
// fields, and 15 bytes load the right edge but not the bottom. 8 bytes give two because bytes 4 to
// 7 count for no field. The 12-byte case keeps 500 and 600 with the default right and bottom,
// since that area still has width and height.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ShortSettingsFile,
    ::testing::Values(ShortFileCase{0, 0, 100, 0, 0, 10206, 7422}, ShortFileCase{1, 0, 100, 0, 0, 10206, 7422},
                      ShortFileCase{2, 1, 60, 0, 0, 10206, 7422}, ShortFileCase{8, 2, 60, 0, 0, 10206, 7422},
                      ShortFileCase{9, 2, 60, 0, 0, 10206, 7422}, ShortFileCase{12, 4, 60, 500, 600, 10206, 7422},
                      ShortFileCase{15, 5, 60, 500, 600, 700, 7422}));

using Area = std::array<uint16_t, 4>;  // left, top, right, bottom
constexpr Area kWholeTablet{0, 0, 10206, 7422};

Area AreaOf(const SettingsRecord& r) {
    return {r.AreaLeft, r.AreaTop, r.AreaRight, r.AreaBottom};
}

struct AreaCase {
    uint16_t left, top, right, bottom;
    bool kept;
};

class StoredArea : public ::testing::TestWithParam<AreaCase> {};

// An area no pen position can fall inside would leave the pointer dead at every start: it gives way to
// the whole tablet. Any area with width and height is kept as stored.
TEST_P(StoredArea, AnUnusableAreaLoadsAsTheWholeTablet) {
    const AreaCase c = GetParam();
    // The area words are 4 to 7, so all sixteen bytes are given and six fields are expected in
    // every case.
    const auto file = FileOf({120, 0, 0, 0, c.left, c.top, c.right, c.bottom});
    SettingsRecord record = Blank();
    EXPECT_EQ(pz::LoadSettingsFileCore(file.data(), file.size(), record), 6);
    EXPECT_EQ(record.PressureLevel, 120);
    const Area stored{c.left, c.top, c.right, c.bottom};
    EXPECT_EQ(AreaOf(record), c.kept ? stored : kWholeTablet);
}

// An area is kept only when right exceeds left and bottom exceeds top; equal edges and crossed
// edges are both replaced.
INSTANTIATE_TEST_SUITE_P(Areas, StoredArea,
                         ::testing::Values(AreaCase{1000, 1000, 9000, 7000, true}, AreaCase{11, 12, 13, 14, true},
                                           AreaCase{5000, 0, 5000, 7422, false},   // no width
                                           AreaCase{0, 3000, 10206, 3000, false},  // no height
                                           AreaCase{9000, 0, 1000, 7422, false},   // right left of left
                                           AreaCase{0, 7000, 10206, 1000, false},  // bottom above top
                                           AreaCase{0, 0, 0, 0, false}));

TEST(SettingsFile, AShortFileWhoseAreaEndsBeforeTheDefaultsIsUnusable) {
    // Left 10300 from the file, right the default 10206: no position can lie inside.
    const auto file = FileOf({60, 0, 0, 0, 10300, 100});
    SettingsRecord record = Blank();
    // The count is not checked here; only the resulting area matters.
    pz::LoadSettingsFileCore(file.data(), file.size(), record);
    EXPECT_EQ(AreaOf(record), kWholeTablet);
}

TEST(SettingsFile, NoBytesAtAllGiveTheDefaults) {
    SettingsRecord record = Blank();
    // A null pointer with a nonzero size loads nothing and still fills in the defaults.
    EXPECT_EQ(pz::LoadSettingsFileCore(nullptr, 16, record), 0);
    EXPECT_EQ(record.PressureLevel, 100);
    EXPECT_EQ(record.AreaRight, 10206);
}

}  // namespace
