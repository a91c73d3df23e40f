/*
 * Checks the 136-byte settings file image. EncodeSettingsFile writes a ControlPanelBlock's record
 * and tablet properties into it, and LoadSettingsFile reads one back into a SettingsRecord. A
 * whole or longer image restores the user's choices field by field, and an out-of-range field or
 * group falls back to a default or to the record's own value. Anything shorter returns false and
 * loads only as the 16-byte core, the same as LoadSettingsFileCore.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings_file.h"

namespace {

using pz::ControlPanelBlock;
using pz::SettingsRecord;

// A block whose every record field holds a recognisable value.
ControlPanelBlock FilledBlock() {
    // Zeroing the whole block first makes unset fields and any padding zero, so byte-wise memcmp
    // comparisons stay exact.
    ControlPanelBlock block;
    std::memset(&block, 0, sizeof block);
    SettingsRecord& r = block.Record;
    r.PressureLevel = 48;
    r.Reserved10 = 3;
    // The window fields get a nonzero value so the tests can show the image leaves them out.
    r.PositionWindow = 0x10042;
    r.AreaLeft = 100;
    r.AreaTop = 200;
    r.AreaRight = 9000;
    r.AreaBottom = 7000;
    r.ShowTrayIcon = 1;
    r.DisableRightKey = 1;
    r.HasKeypad = 1;
    r.HasTilt = 1;
    r.ScreenLeft = -1280;
    r.ScreenRight = 0;
    r.ScreenTop = 0;
    r.ScreenBottom = 1024;
    r.DesktopLeft = -1280;
    r.DesktopRight = 1920;
    r.DesktopTop = -10;
    r.DesktopBottom = 1080;
    r.ManualAreaWindow = 0x10042;
    // This mapping passes the range checks, so each out-of-range case spoils exactly one field of
    // it.
    r.Mapping = {2, 1, 0, 1, 3200, 1090, 10, 20, 9000, 7000, {0, 0, 26214, 65535}, {100, 200, 20000, 60000}};
    block.Tablet = {0x8501, 9, 6, 0};
    return block;
}

std::vector<uint8_t> Encode(const ControlPanelBlock& block) {
    uint8_t image[pz::kSettingsFileSize];
    pz::EncodeSettingsFile(block, image);
    return std::vector<uint8_t>(image, image + sizeof image);
}

SettingsRecord Blank() {
    SettingsRecord record;
    std::memset(&record, 0, sizeof record);
    return record;
}

TEST(SettingsFileImage, StartsWithTheSixteenCoreBytesAndHoldsNoWindowHandles) {
    const auto image = Encode(FilledBlock());
    ASSERT_EQ(image.size(), 136u);
    // Values are stored little-endian. First come 48 and 3 as two-byte values, then four zero
    // bytes where PositionWindow's 0x10042 would be, then 100, 200, 9000 (0x2328) and 7000
    // (0x1B58).
    const std::vector<uint8_t> core = {48, 0, 3, 0, 0, 0, 0, 0, 100, 0, 200, 0, 0x28, 0x23, 0x58, 0x1B};
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 16), core);
    EXPECT_EQ(0, std::memcmp(&image[52], "\0\0\0\0", 4)) << "ManualAreaWindow";
    // The tablet properties close the image (record offsets 128..135).
    EXPECT_EQ(image[128], 0x01);
    // 0x8501 is stored low byte first, followed by the width of 9.
    EXPECT_EQ(image[129], 0x85);
    EXPECT_EQ(image[130], 9);
}

TEST(SettingsFileImage, AWholeImageRestoresTheUserChoicesOnly) {
    const ControlPanelBlock saved = FilledBlock();
    const auto image = Encode(saved);
    SettingsRecord loaded = Blank();
    // Nonzero window values in the target show that loading keeps them and does not take the
    // file's zeros.
    loaded.PositionWindow = 0x777;
    loaded.ManualAreaWindow = 0x778;
    ASSERT_TRUE(pz::LoadSettingsFile(image.data(), image.size(), loaded));

    SettingsRecord expected = saved.Record;
    expected.PositionWindow = 0x777;  // the window fields keep what the running programs put there
    expected.ManualAreaWindow = 0x778;
    expected.HasKeypad = 0;  // the opened tablet sets these
    expected.HasTilt = 0;
    EXPECT_EQ(0, std::memcmp(&loaded, &expected, sizeof loaded));
}

TEST(SettingsFileImage, ALongerFileRestoresTheSameAsTheWholeImage) {
    auto image = Encode(FilledBlock());
    // Padding past 136 bytes with 0xEE must change nothing the loader reads.
    image.resize(400, 0xEE);
    SettingsRecord loaded = Blank();
    EXPECT_TRUE(pz::LoadSettingsFile(image.data(), image.size(), loaded));
    EXPECT_EQ(loaded.Mapping.ScreenArea[3], 60000);
    EXPECT_EQ(loaded.Unused40[0], 0);
}

// One field of a whole image out of its range: the record keeps its own value for that field (or group).
struct OutOfRange {
    // field labels a failure, spoil alters the block before encoding, and kept checks the loaded
    // record against an untouched blank one.
    const char* field;
    void (*spoil)(ControlPanelBlock&);
    bool (*kept)(const SettingsRecord& loaded, const SettingsRecord& before);
};

class SettingsFieldRange : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(SettingsFieldRange, AFieldOutOfItsRangeLoadsAsTheDefault) {
    ControlPanelBlock block = FilledBlock();
    // Each case checks one fallback. ShowTrayIcon or DisableRightKey alone drops to 0,
    // PressureLevel to 100, and the area to the full tablet. The screen keeps the record's value,
    // and any bad mapping field leaves the record's whole Mapping as it was.
    GetParam().spoil(block);
    const auto image = Encode(block);
    // before stays blank, which gives kept the values that loading started from.
    SettingsRecord before = Blank();
    SettingsRecord loaded = Blank();
    ASSERT_TRUE(pz::LoadSettingsFile(image.data(), image.size(), loaded));
    EXPECT_TRUE(GetParam().kept(loaded, before)) << GetParam().field;
    // The other fields still come from the file.
    EXPECT_EQ(loaded.Reserved10, 3) << GetParam().field;
}

const OutOfRange kOutOfRange[] = {
    {"ShowTrayIcon 63046", [](ControlPanelBlock& b) { b.Record.ShowTrayIcon = 63046; },
     [](const SettingsRecord& l, const SettingsRecord&) { return l.ShowTrayIcon == 0 && l.DisableRightKey == 1; }},
    {"ShowTrayIcon 2", [](ControlPanelBlock& b) { b.Record.ShowTrayIcon = 2; },
     [](const SettingsRecord& l, const SettingsRecord&) { return l.ShowTrayIcon == 0; }},
    {"DisableRightKey 1009", [](ControlPanelBlock& b) { b.Record.DisableRightKey = 1009; },
     [](const SettingsRecord& l, const SettingsRecord&) { return l.DisableRightKey == 0 && l.ShowTrayIcon == 1; }},
    {"PressureLevel 201", [](ControlPanelBlock& b) { b.Record.PressureLevel = 201; },
     [](const SettingsRecord& l, const SettingsRecord&) { return l.PressureLevel == 100; }},
    {"AreaBottom past the tablet", [](ControlPanelBlock& b) { b.Record.AreaBottom = 9000; },
     [](const SettingsRecord& l, const SettingsRecord&) { return l.AreaBottom == 7422 && l.AreaRight == 10206; }},
    {"screen outside the desktop", [](ControlPanelBlock& b) { b.Record.ScreenLeft = -5000; },
     [](const SettingsRecord& l, const SettingsRecord& o) {
         return l.ScreenLeft == o.ScreenLeft && l.DesktopRight == 0;
     }},
    {"selected monitor past the count", [](ControlPanelBlock& b) { b.Record.Mapping.SelectedMonitor = 3; },
     [](const SettingsRecord& l, const SettingsRecord& o) {
         return std::memcmp(&l.Mapping, &o.Mapping, sizeof l.Mapping) == 0;
     }},
    {"area mode 7", [](ControlPanelBlock& b) { b.Record.Mapping.AreaMode = 7; },
     [](const SettingsRecord& l, const SettingsRecord& o) {
         return std::memcmp(&l.Mapping, &o.Mapping, sizeof l.Mapping) == 0;
     }},
    {"tablet area past the tablet", [](ControlPanelBlock& b) { b.Record.Mapping.TabletAreaX2 = 20000; },
     [](const SettingsRecord& l, const SettingsRecord& o) {
         return std::memcmp(&l.Mapping, &o.Mapping, sizeof l.Mapping) == 0;
     }},
    {"screen area beyond 65535", [](ControlPanelBlock& b) { b.Record.Mapping.ScreenArea[2] = 70000; },
     [](const SettingsRecord& l, const SettingsRecord& o) {
         return std::memcmp(&l.Mapping, &o.Mapping, sizeof l.Mapping) == 0;
     }},
};

INSTANTIATE_TEST_SUITE_P(Fields, SettingsFieldRange, ::testing::ValuesIn(kOutOfRange));

TEST(SettingsFileImage, ARandomFileNeverPutsAFieldOutOfItsRange) {
    // A fixed-seed linear congruential generator makes the 2000 images repeatable. Bits 16..23 of
    // each step become a byte.
    uint32_t seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        std::vector<uint8_t> bytes(136);
        for (uint8_t& byte : bytes) {
            seed = seed * 1103515245u + 12345u;
            byte = static_cast<uint8_t>(seed >> 16);
        }
        SettingsRecord loaded = Blank();
        // The return value is ignored, because whether or not the image is accepted, every field
        // must end within range.
        pz::LoadSettingsFile(bytes.data(), bytes.size(), loaded);
        ASSERT_LE(loaded.ShowTrayIcon, 1) << round;
        ASSERT_LE(loaded.DisableRightKey, 1) << round;
        ASSERT_LE(loaded.PressureLevel, 200) << round;
        // The area must have width and lie inside the 10206 x 7422 tablet.
        ASSERT_LT(loaded.AreaLeft, loaded.AreaRight) << round;
        ASSERT_LE(loaded.AreaRight, 10206) << round;
        ASSERT_LE(loaded.AreaBottom, 7422) << round;
        ASSERT_TRUE(pz::MappingWithinRange(loaded.Mapping)) << round;
    }
}

class PartialSettingsFile : public ::testing::TestWithParam<size_t> {};

// Anything shorter than the whole image loads exactly as the 16-byte file does.
TEST_P(PartialSettingsFile, LoadsOnlyTheCore) {
    const auto image = Encode(FilledBlock());
    SettingsRecord loaded = Blank();
    // Every size below 136 returns false, even 16, which holds the full core.
    EXPECT_FALSE(pz::LoadSettingsFile(image.data(), GetParam(), loaded));
    SettingsRecord core = Blank();
    pz::LoadSettingsFileCore(image.data(), GetParam(), core);
    EXPECT_EQ(0, std::memcmp(&loaded, &core, sizeof loaded));
    // ShowTrayIcon and MonitorCount lie past the first 16 bytes, so they stay at the blank zero.
    EXPECT_EQ(loaded.ShowTrayIcon, 0);
    EXPECT_EQ(loaded.Mapping.MonitorCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartialSettingsFile, ::testing::Values(0, 10, 16, 20, 128, 135));

}  // namespace
