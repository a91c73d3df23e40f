/*
 * Checks ApplyPointerTarget, which takes a settings record (possibly null) and a PointerEvent, may
 * rescale the event's dx and dy into a chosen screen area, and returns false when the event is to
 * be dropped. The cases show confinement for a selected monitor or for AreaMode 1, on absolute
 * events with a usable area, and no change otherwise. When DisableRightKey is 1, right-button
 * events are dropped while moves and left-button events pass.
 */
#include <gtest/gtest.h>

#include "mouse_event_flags.h"
#include "pointer_target.h"

namespace {

using ktpen::PointerEvent;

// The events as the service sends them: positioned ones absolute over the virtual desktop.
constexpr uint32_t kAbsoluteDesktop = pz::kMouseAbsolute | pz::kMouseVirtualDesk;
constexpr uint32_t kMove = kAbsoluteDesktop | pz::kMouseMove;
constexpr uint32_t kLeftDown = kAbsoluteDesktop | pz::kMouseLeftDown;
constexpr uint32_t kRightDown = pz::kMouseVirtualDesk | pz::kMouseRightDown;
constexpr uint32_t kRightUpAbsolute = kAbsoluteDesktop | pz::kMouseRightUp;

// Builds a record that selects monitor 2 and confines to left, top, right, bottom, given in the
// same 0..65535 scale as the events' dx and dy, as the confinement cases show.
pz::SettingsRecord MonitorTwo(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    pz::SettingsRecord record{};
    record.Mapping.SelectedMonitor = 2;
    record.Mapping.ScreenArea[0] = left;
    record.Mapping.ScreenArea[1] = top;
    record.Mapping.ScreenArea[2] = right;
    record.Mapping.ScreenArea[3] = bottom;
    return record;
}

TEST(PointerTarget, WithoutSettingsOrWithTheWholeDesktopNothingChanges) {
    pz::SettingsRecord wholeDesktop{};
    wholeDesktop.Mapping.ScreenArea[2] = 30000;  // ignored while no monitor or part is chosen
    wholeDesktop.Mapping.ScreenArea[3] = 30000;
    const pz::SettingsRecord* none = nullptr;
    // A null record and a zeroed record with only the area's right and bottom set must both keep
    // the event and leave its flags and coordinates untouched.
    for (const pz::SettingsRecord* settings : {none, static_cast<const pz::SettingsRecord*>(&wholeDesktop)}) {
        PointerEvent event{kMove, 65535, 12345, 0};
        EXPECT_TRUE(ktpen::ApplyPointerTarget(settings, event));
        EXPECT_EQ(event.flags, kMove);
        EXPECT_EQ(event.dx, 65535);
        EXPECT_EQ(event.dy, 12345);
    }
}

struct ConfineCase {
    int32_t dx, dy;
    int32_t expectedX, expectedY;
};

class Confinement : public ::testing::TestWithParam<ConfineCase> {};

// The right half of the desktop, the top two thirds: corners land on its corners, the middle in its middle.
TEST_P(Confinement, MapsTheDesktopOntoTheChosenArea) {
    const pz::SettingsRecord record = MonitorTwo(32768, 0, 65535, 43690);
    PointerEvent event{kLeftDown | kMove, GetParam().dx, GetParam().dy, 0};
    ASSERT_TRUE(ktpen::ApplyPointerTarget(&record, event));
    EXPECT_EQ(event.dx, GetParam().expectedX);
    EXPECT_EQ(event.dy, GetParam().expectedY);
}

// Points are scaled with truncation. Across, 32767 becomes 32768 + 32767 * 32767 / 65535 = 49151.
// Down, 32767 * 43690 / 65535 = 21844.67 is kept as 21844. The last case is first clamped to 0 and
// 65535.
INSTANTIATE_TEST_SUITE_P(Points, Confinement,
                         ::testing::Values(ConfineCase{0, 0, 32768, 0}, ConfineCase{65535, 65535, 65535, 43690},
                                           ConfineCase{32767, 32767, 49151, 21844},
                                           ConfineCase{-5, 70000, 32768, 43690}));  // clamped first

TEST(PointerTarget, PartOfTheWholeDesktopAlsoConfines) {
    pz::SettingsRecord record = MonitorTwo(0, 0, 32767, 32767);
    // Monitor 0 with AreaMode 1 still confines, so 65535 on both axes lands on the area's far
    // corner at 32767.
    record.Mapping.SelectedMonitor = 0;
    record.Mapping.AreaMode = 1;
    PointerEvent event{kMove, 65535, 65535, 0};
    ASSERT_TRUE(ktpen::ApplyPointerTarget(&record, event));
    EXPECT_EQ(event.dx, 32767);
    EXPECT_EQ(event.dy, 32767);
}

TEST(PointerTarget, AnUnusableAreaLeavesTheWholeDesktop) {
    // A zero size, a left past the right, a negative left and a right past 65535 each make the
    // area unusable, so the event keeps its coordinates and is not dropped.
    for (const pz::SettingsRecord& record : {MonitorTwo(0, 0, 0, 0), MonitorTwo(40000, 0, 30000, 65535),
                                             MonitorTwo(-1, 0, 30000, 65535), MonitorTwo(0, 0, 65536, 65535)}) {
        PointerEvent event{kMove, 1000, 2000, 0};
        ASSERT_TRUE(ktpen::ApplyPointerTarget(&record, event));
        EXPECT_EQ(event.dx, 1000);
        EXPECT_EQ(event.dy, 2000);
    }
}

TEST(PointerTarget, RelativeButtonEventsAreNotMoved) {
    const pz::SettingsRecord record = MonitorTwo(32768, 0, 65535, 43690);
    // Without the absolute flag the zero offsets stay zero rather than being moved to the area's
    // corner at 32768.
    PointerEvent event{kRightDown, 0, 0, 0};
    ASSERT_TRUE(ktpen::ApplyPointerTarget(&record, event));
    EXPECT_EQ(event.dx, 0);
    EXPECT_EQ(event.dy, 0);
}

TEST(PointerTarget, TheRightKeySwitchDropsRightButtonEventsOnly) {
    pz::SettingsRecord record{};
    record.DisableRightKey = 1;
    // A relative right-down and an absolute right-up both make ApplyPointerTarget return false, so
    // the event is dropped.
    for (uint32_t flags : {kRightDown, kRightUpAbsolute}) {
        PointerEvent event{flags, 0, 0, 0};
        EXPECT_FALSE(ktpen::ApplyPointerTarget(&record, event)) << std::hex << flags;
    }
    PointerEvent move{kMove | 0x0010, 100, 100, 0};  // a move that carries a release keeps the move
    EXPECT_TRUE(ktpen::ApplyPointerTarget(&record, move));
    // The extra bit is stripped and the event is kept, so the move still happens.
    EXPECT_EQ(move.flags, kMove);
    PointerEvent left{kLeftDown, 100, 100, 0};
    EXPECT_TRUE(ktpen::ApplyPointerTarget(&record, left));
    EXPECT_EQ(left.flags, kLeftDown);
    record.DisableRightKey = 2;  // only 1 switches the key off
    PointerEvent right{kRightDown, 0, 0, 0};
    EXPECT_TRUE(ktpen::ApplyPointerTarget(&record, right));
}

}  // namespace
