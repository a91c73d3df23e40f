// Mapping onto the desktop and the button rules of pointer injection.
#include <gtest/gtest.h>

#include <vector>

#include "pen_report_writer.h"
#include "pointer_injector.h"
#include "recording_platform.h"
#include "replay_helpers.h"
#include "tablet_mapping.h"

namespace {

using namespace ktpen;

// Keeps the flags and the desktop position of each pointer event; equality compares all three
// fields, so whole event sequences can be checked with one EXPECT_EQ.
struct SentEvent {
    uint32_t flags;
    int32_t dx, dy;
    bool operator==(const SentEvent& o) const { return flags == o.flags && dx == o.dx && dy == o.dy; }
};

using RecordingPort = pzrig::RecordingPlatform;

// The pointer events a platform was given.
std::vector<SentEvent> Sent(const RecordingPort& port) {
    // Only effects of kind Pointer are kept, in the order the platform recorded them.
    std::vector<SentEvent> sent;
    for (const pzrig::Effect& e : pzrig::OfKind(port.Effects(), pzrig::Effect::Kind::Pointer))
        sent.push_back({e.flags, e.dx, e.dy});
    return sent;
}

// The area is 8000 units wide, so x 5000 lies 4000 units in: half of 65535 is 32767.5, and the
// test expects 32768; y 1000 is the top edge and gives 0.
TEST(ScreenMapping, ActiveAreaScalesToTheDesktop) {
    const pz::ActiveArea area{1000, 1000, 9000, 7000};
    pz::DesktopPoint p;
    ASSERT_TRUE(pz::MapToDesktop(&area, 5000, 1000, p));
    EXPECT_EQ(p.dx, 32768);
    EXPECT_EQ(p.dy, 0);
    ASSERT_TRUE(pz::MapToDesktop(&area, 9000, 7000, p));
    EXPECT_EQ(p.dx, 65535);
    EXPECT_EQ(p.dy, 65535);
    // One unit outside the area on either axis is rejected, not clamped.
    EXPECT_FALSE(pz::MapToDesktop(&area, 999, 4000, p));
    EXPECT_FALSE(pz::MapToDesktop(&area, 5000, 7001, p));
}

// With a null area, out-of-range values are clamped to 65535 instead of rejected; 5103 is half of
// 10206, the tablet width these tests use elsewhere, and maps to 32768.
TEST(ScreenMapping, WithoutSettingsTheWholeTabletMapsAndClamps) {
    pz::DesktopPoint p;
    ASSERT_TRUE(pz::MapToDesktop(nullptr, 20000, 0, p));
    EXPECT_EQ(p.dx, 65535);
    EXPECT_EQ(p.dy, 0);
    ASSERT_TRUE(pz::MapToDesktop(nullptr, 5103, 65535, p));
    EXPECT_EQ(p.dx, 32768);
    EXPECT_EQ(p.dy, 65535);
}

TEST(ScreenMapping, DegenerateAreasMapNothing) {
    // A zero width, a zero height or a right edge left of the left edge all reject points, even
    // points lying on the area's line.
    const pz::ActiveArea zeroWidth{4000, 1000, 4000, 7000}, zeroHeight{0, 3000, 10206, 3000},
        inverted{9000, 0, 1000, 7422};
    pz::DesktopPoint p;
    EXPECT_FALSE(pz::MapToDesktop(&zeroWidth, 4000, 2000, p));
    EXPECT_FALSE(pz::MapToDesktop(&zeroHeight, 500, 3000, p));
    EXPECT_FALSE(pz::MapToDesktop(&inverted, 5000, 100, p));
    const pz::ActiveArea huge{0, 0, 65535, 65535};
    // 65535 times 65535 is 4294836225, well above the 32-bit signed maximum, so the scaling has to
    // use a wider type.
    ASSERT_TRUE(pz::MapToDesktop(&huge, 65535, 65535, p)) << "a full-range area must not overflow";
    EXPECT_EQ(p.dx, 65535);
}

// Drives the injector through a sequence of button states at one inside position.
std::vector<SentEvent> Drive(std::initializer_list<uint8_t> buttons, PointerInjector& injector, bool cursor = true) {
    // The port is fresh on each call, so only this call's events are returned, while the injector
    // keeps its button state across calls.
    RecordingPort port;
    const pz::ActiveArea area{0, 0, 10206, 7422};
    // The first state is compared against nothing pressed.
    uint8_t previous = 0;
    for (uint8_t b : buttons) {
        // 5103 and 3711 are the centre of the 10206 by 7422 area, so every event lands at 32768,
        // 32768.
        injector.MapAndInject(&area, 5103, 3711, b, previous, cursor, LastSentState{}, port);
        previous = b;
    }
    return Sent(port);
}

// Bit 1 (tip) drives the left button and bit 2 (side) the right one. Adding the side to the tip
// releases left. A side button pressed while the tip was down never gives a right press. Bit 4
// alone only moves.
TEST(PointerRules, ButtonTransitions) {
    constexpr int32_t c = 32768;
    const struct {
        const char* what;
        std::initializer_list<uint8_t> buttons;
        std::vector<SentEvent> expected;
    } cases[] = {
        {"tip down and up in place", {0, 1, 0}, {{kMove, c, c}, {kLeftDown, c, c}, {kLeftUp, c, c}}},
        {"side button while hovering",
         {0, 2, 2, 0},
         {{kMove, c, c}, {kRightDown, c, c}, {kMove, c, c}, {kRightUp, c, c}}},
        {"side button added to the tip", {1, 3, 1}, {{kLeftDown, c, c}, {kLeftUp, c, c}, {kLeftDown, c, c}}},
        {"tip straight to side", {1, 2, 2}, {{kLeftDown, c, c}, {kLeftUp, c, c}, {kMove, c, c}}},
        {"other buttons only move", {0, 4, 5}, {{kMove, c, c}, {kMove, c, c}, {kMove, c, c}}},
    };
    for (const auto& tc : cases) {
        // A new injector per case, so no button state leaks between cases.
        PointerInjector injector;
        EXPECT_EQ(Drive(tc.buttons, injector), tc.expected) << tc.what;
    }
}

// Leaving the range releases what was pressed where the pointer last was, never at the desktop's corner,
// and once: the next tip-down presses without a second right release.
TEST(PointerRules, LeavingReleasesTheHeldButtonWhereThePointerWas) {
    constexpr int32_t c = 32768;
    PointerInjector injector;
    // The states 0 then 2 leave the right button held at the centre.
    Drive({0, 2}, injector);
    ASSERT_TRUE(injector.RightButtonDown());
    RecordingPort port;
    injector.ReleaseHeld(LastSentState{}, port);
    EXPECT_EQ(Sent(port), (std::vector<SentEvent>{{kRightUp, c, c}}));
    EXPECT_FALSE(injector.RightButtonDown());
    EXPECT_EQ(Drive({1}, injector), (std::vector<SentEvent>{{kLeftDown, c, c}}));
    EXPECT_TRUE(injector.LeftButtonDown());
    RecordingPort leave;
    // The second release finds nothing held and sends nothing, so only one LeftUp is recorded.
    injector.ReleaseHeld(LastSentState{}, leave);
    injector.ReleaseHeld(LastSentState{}, leave);
    EXPECT_EQ(Sent(leave), (std::vector<SentEvent>{{kLeftUp, c, c}}));
}

TEST(PointerRules, AContextHoldingThePointerSuppressesEventsButNotTheArea) {
    PointerInjector injector;
    // With the cursor flag false, a full press and release produce no pointer events at all.
    EXPECT_TRUE(Drive({0, 1, 0}, injector, false).empty());
}

TEST(PointerRules, TipLiftedBeyondTheAreaIsReleasedAtItsEdge) {
    PointerInjector injector;
    RecordingPort port;
    const pz::ActiveArea area{1000, 1000, 9000, 7000};
    // Inside the area with the tip down this gives LeftDown and returns true.
    EXPECT_TRUE(injector.MapAndInject(&area, 8000, 4000, 1, 0, true, {}, port));
    EXPECT_FALSE(injector.MapAndInject(&area, 9500, 4000, 1, 1, true, {}, port)) << "drag beyond: nothing";
    // Lifting outside the area still releases, clamped to the right edge, 65535. y 4000 is midway
    // between 1000 and 7000, so it maps to 32768.
    EXPECT_FALSE(injector.MapAndInject(&area, 9600, 4000, 0, 1, true, {}, port)) << "lift beyond: release";
    EXPECT_FALSE(injector.MapAndInject(&area, 9600, 4000, 0, 0, true, {}, port));
    // Only the LeftDown and that LeftUp are sent; the drag and the hover beyond the area send
    // nothing.
    ASSERT_EQ(Sent(port).size(), 2u);
    EXPECT_EQ(Sent(port)[1], (SentEvent{kLeftUp, 65535, 32768}));
}

// A press or release carries the move flag and the position of the sample that made it, whichever button,
// so the system acts where the pen is and not where the last hover left the pointer.
TEST(PointerRules, PressesAndReleasesLandAtTheirSamplesOwnPosition) {
    const struct {
        const char* what;
        uint8_t hover, pressed;
        uint32_t down, up;
    } cases[] = {
        {"tip", pz::kPenHover, pz::kPenTip, kLeftDown, kLeftUp},
        {"eraser", pz::kEraserHover, pz::kEraserDown, kLeftDown, kLeftUp},
        {"side button", pz::kPenHover, pz::kPenSide, kRightDown, kRightUp},
    };
    for (const auto& tc : cases) {
        // Hover, press 140 units on, drag, release 140 further: each button edge far from the last sample.
        std::string script;
        // The steps are 140, 40 and 140 units, and y rises 60 per sample, so press and release
        // each differ from the sample before them.
        const unsigned xs[] = {3000, 3140, 3180, 3320};
        const uint8_t statuses[] = {tc.hover, tc.pressed, tc.pressed, tc.hover};
        for (int i = 0; i < 4; ++i)
            script += pz::ScriptLine(pz::WritePenReport(8, {statuses[i], xs[i], 2000 + 60u * i, 0}));
        pzrig::PipelineSetup setup;
        setup.settings.area = {1000, 500, 9000, 7000};
        std::vector<SentEvent> edges;
        for (const pzrig::Effect& e : OfKind(Replay(setup, script), pzrig::Effect::Kind::Pointer)) {
            // Plain moves are skipped; only button edges are checked.
            if ((e.flags & (pz::kMouseLeftDown | pz::kMouseLeftUp | pz::kMouseRightDown | pz::kMouseRightUp)) == 0)
                continue;
            pz::DesktopPoint sample;
            // Each edge is mapped again from the state of its own sample and must match the
            // event's position.
            ASSERT_TRUE(pz::MapToDesktop(&setup.settings.area, e.state.x, e.state.y, sample)) << tc.what;
            EXPECT_EQ(e.dx, sample.dx) << tc.what;
            EXPECT_EQ(e.dy, sample.dy) << tc.what;
            edges.push_back({e.flags, e.dx, e.dy});
        }
        ASSERT_EQ(edges.size(), 2u) << tc.what;
        EXPECT_EQ(edges[0].flags, tc.down) << tc.what;
        EXPECT_EQ(edges[1].flags, tc.up) << tc.what;
        // The press is at x 3140 and the release at 3320, which map to different desktop x values
        // within the 8000-unit area.
        EXPECT_NE(edges[0].dx, edges[1].dx) << tc.what << ": the release is where the pen was lifted";
        for (const SentEvent& edge : edges) EXPECT_TRUE(edge.flags & pz::kMouseMove) << tc.what;
    }
}

}  // namespace
