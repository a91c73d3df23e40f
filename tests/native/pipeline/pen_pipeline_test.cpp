// Whole-pipeline behaviour, replayed on the simulated clock: which reports become pointer events,
// position messages and packets, and what the packets hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "packet_builder.h"
#include "quiet_port.h"
#include "scripted_pipeline.h"

namespace {

using namespace ktpen;
using pzrig::Effect;
using pzrig::OfKind;
using pzrig::PipelineSetup;
using Kind = Effect::Kind;

// The context drives the system cursor and receives messages, the default for WithContext.
constexpr uint32_t kSystemAndMessages = wintab::CXO_SYSTEM | wintab::CXO_MESSAGES;

// Window value put in the settings block; the 0x7FFA position messages are posted to it.
constexpr uint32_t kPositionWindow = 0x1000;

// Extents 10206 x 7422, so with a zero origin tablet X maps to the same context X while Y is
// flipped (see CoordinatesFollowTheContextAxes).
PipelineSetup WithContext(uint32_t lcOptions = kSystemAndMessages) {
    PipelineSetup setup;
    setup.withContext = true;
    setup.context.options = lcOptions;
    setup.context.outExtX = 10206;
    setup.context.outExtY = 7422;
    setup.context.clientWindow = 0x2000;
    return setup;
}

// A parse failure is only an EXPECT, so a broken script still plays whatever steps were parsed.
std::vector<Effect> Replay(const PipelineSetup& setup, const std::string& script) {
    std::vector<pz::ScriptStep> steps;
    pz::ScriptError error;
    EXPECT_TRUE(pz::ParseReportScript(script, pz::ScriptDialect::Reports, steps, error)) << error.message;
    pzrig::ScriptedPipeline pipeline(setup);
    pipeline.Play(steps);
    return pipeline.Effects();
}

std::vector<Effect> Posts(const std::vector<Effect>& events, uint32_t message) {
    std::vector<Effect> out;
    for (const Effect& e : OfKind(events, Kind::Post))
        if (e.message == message) out.push_back(e);
    return out;
}

TEST(PenPipeline, RepeatedSampleMovesNothingButStillReportsThePosition) {
    PipelineSetup options = WithContext();
    options.settings.positionWindow = kPositionWindow;
    // Both lines are the same hover sample at X 0x2710 and Y 0x1000 (little-endian): the pointer
    // moves once, yet each sample posts a position.
    const auto events = Replay(options, "01 90 10 27 00 10 00 00\n01 90 10 27 00 10 00 00\n");
    EXPECT_EQ(OfKind(events, Kind::Pointer).size(), 1u);
    EXPECT_EQ(Posts(events, 0x7FFA).size(), 2u);
    // lParam packs Y in the high word and X in the low word: (0x1000 << 16) | 0x2710.
    EXPECT_EQ(Posts(events, 0x7FFA)[1].lParam, (0x1000u << 16) | 0x2710u);
}

TEST(PenPipeline, PressureAloneMakesNoPacket) {
    const auto events =
        Replay(WithContext(), "01 90 10 27 00 10 00 00\n01 91 10 27 00 10 00 01\n01 91 10 27 00 10 00 02\n");
    const auto packets = OfKind(events, Kind::Packet);
    ASSERT_EQ(packets.size(), 3u) << "entering packet, entering sample, tip down";
    EXPECT_EQ(packets.back().packet.pkButtons, 1u);
}

TEST(PenPipeline, TheFirstReportInRangeNeverPresses) {
    // Status 0x11 already has the tip bit on the first report: that report only moves, and the
    // press comes with the second.
    const auto events = Replay(WithContext(), "01 11 10 27 00 10 00 01\n01 11 12 27 00 10 00 01\n");
    const auto pointer = OfKind(events, Kind::Pointer);
    ASSERT_EQ(pointer.size(), 2u);
    EXPECT_EQ(pointer[0].flags, kMove);
    EXPECT_EQ(pointer[0].state.buttons, 0);
    EXPECT_EQ(pointer[1].flags, kLeftDown);
}

TEST(PenPipeline, ContextWithoutSystemCursorGetsPacketsWhileThePointerStaysStill) {
    const auto events = Replay(WithContext(wintab::CXO_MESSAGES),
                               "01 90 10 27 00 10 00 00\n01 91 20 27 00 10 00 02\n+20 01 00 00 00 00 00 00 00\n");
    const auto pointer = OfKind(events, Kind::Pointer);
    // Without CXO_SYSTEM the pointer never moves or presses for the context; only a release comes
    // when the pen leaves.
    ASSERT_EQ(pointer.size(), 1u) << "only the release when the pen leaves";
    EXPECT_EQ(pointer[0].flags, kLeftUp);
    // Four packets: entering, the two samples and the leave.
    EXPECT_EQ(OfKind(events, Kind::Packet).size(), 4u);
    EXPECT_EQ(Posts(events, wintab::WT_PACKET).size(), 4u);
    EXPECT_TRUE(Posts(events, wintab::WT_CSRCHANGE).empty()) << "no CXO_CSRMESSAGES";
}

TEST(PenPipeline, OptionsZeroPostNoPacketMessages) {
    const auto events = Replay(WithContext(0), "01 90 10 27 00 10 00 00\n01 90 20 27 00 10 00 00\n");
    EXPECT_TRUE(Posts(events, wintab::WT_PACKET).empty());
    EXPECT_TRUE(Posts(events, wintab::WT_CSRCHANGE).empty());
    EXPECT_TRUE(OfKind(events, Kind::Pointer).empty());
    // With no options the packets are still queued (entering plus two samples) and the pointer
    // still stays with the context, but nothing is posted.
    EXPECT_EQ(OfKind(events, Kind::Packet).size(), 3u);
}

TEST(PenPipeline, DisabledContextGetsNothing) {
    PipelineSetup options = WithContext();
    options.context.enabled = false;
    const auto events = Replay(options, "01 90 10 27 00 10 00 00\n01 91 20 27 00 10 00 02\n");
    EXPECT_TRUE(OfKind(events, Kind::Packet).empty());
    // A disabled context is skipped entirely, so the pointer behaves as if no context were
    // current.
    EXPECT_EQ(OfKind(events, Kind::Pointer).size(), 2u);
}

TEST(PenPipeline, ZeroWidthAreaMakesNoEventAndNoPacket) {
    PipelineSetup options = WithContext();
    // Left and right are both 5000; the samples at X 5000 (0x1388) lie on that line, yet nothing
    // maps.
    options.settings.area = {5000, 0, 5000, 7422};
    const auto events = Replay(options, "01 90 88 13 00 10 00 00\n01 91 88 13 00 10 00 02\n");
    EXPECT_TRUE(OfKind(events, Kind::Pointer).empty());
    EXPECT_TRUE(OfKind(events, Kind::Packet).empty());
}

// Position of one packet built at tablet (x, y) for a context with the given output extents.
wintab::PACKET PacketAt(uint16_t x, uint16_t y, int32_t extX, int32_t extY, int32_t orgX = 0, int32_t orgY = 0) {
    pzrig::ContextOptions options;
    options.outOrgX = orgX;
    options.outOrgY = orgY;
    options.outExtX = extX;
    options.outExtY = extY;
    const auto context = pzrig::MakeContextBlock(options);
    // A hover record (report id 1, status 0x90); the rest of the 14 bytes stays zero.
    const uint8_t record[14] = {1, 0x90};
    pzrig::QuietPort port;
    PacketBuilder builder;
    builder.BuildPacket(context.get(), x, y, 0, record, 0, PacketEnvironment{port, 100, 1023, false});
    // The only packet built, so it sits in entry 0.
    return context->PacketQueue[0].Packet;
}

TEST(PacketValues, CoordinatesFollowTheContextAxes) {
    const struct {
        uint16_t x, y;
        int32_t extX, extY, orgX, orgY;
        int32_t px, py;
    } cases[] = {
        {0, 0, 10206, 7422, 0, 0, 0, 7422},  // context Y grows upwards
        {10206, 7422, 10206, 7422, 0, 0, 10206, 0},
        {0, 100, 10206, -7422, 0, 0, 0, 100},          // negative extent: Y downwards, as on the tablet
        {5103, 3711, 1000, 1000, 1000, 0, 0, 500},     // extent equal to the origin: x is always 0
        {10206, 0, 2000000, 100, 0, 0, 2000000, 100},  // large extents scale without overflow
    };
    for (const auto& c : cases) {
        const wintab::PACKET p = PacketAt(c.x, c.y, c.extX, c.extY, c.orgX, c.orgY);
        EXPECT_EQ(p.pkX, c.px) << c.x << "," << c.y;
        EXPECT_EQ(p.pkY, c.py) << c.x << "," << c.y;
    }
}

TEST(PenPipeline, EraserPacketsCarryCursorTwoAndNegativeAltitude) {
    PipelineSetup options = WithContext();
    options.tablet.reportLength = 10;
    const auto packets = OfKind(Replay(options, "02 b0 13 88 0b b8 00 20 40 00\n"), Kind::Packet);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets[0].packet.pkCursor, 2u);
    EXPECT_EQ(packets[0].packet.pkOrientation.orAltitude, -900);
    // Bit 0x20 is the cursor-changed bit: the eraser's cursor 2 differs from the last packet.
    EXPECT_TRUE(packets[0].packet.pkChanged & 0x20);
}

TEST(PenPipeline, PacketsCarryTheTiltOfTenByteReports) {
    PipelineSetup options = WithContext();
    options.tablet.reportLength = 10;
    // Tilt X 0 (leaning fully left), Y upright: azimuth 270 degrees, altitude 30 degrees.
    const auto tip = OfKind(Replay(options, "02 90 13 88 0b b8 00 00 40 00\n"), Kind::Packet);
    ASSERT_FALSE(tip.empty());
    EXPECT_EQ(tip[0].packet.pkOrientation.orAzimuth, 2700);
    EXPECT_EQ(tip[0].packet.pkOrientation.orAltitude, 300);
    const auto eraser = OfKind(Replay(options, "02 b0 13 88 0b b8 00 00 40 00\n"), Kind::Packet);
    ASSERT_FALSE(eraser.empty());
    EXPECT_EQ(eraser[0].packet.pkOrientation.orAltitude, -300);
    options.tablet.reportLength = 8;
    // An 8-byte report has no tilt bytes, so azimuth and altitude take the upright values.
    const auto flat = OfKind(Replay(options, "02 90 88 13 b8 0b 00 00\n"), Kind::Packet);
    ASSERT_FALSE(flat.empty());
    EXPECT_EQ(flat[0].packet.pkOrientation.orAzimuth, 0);
    EXPECT_EQ(flat[0].packet.pkOrientation.orAltitude, 900) << "8-byte reports count as upright";
}

TEST(PenPipeline, PressureLevelComesFromTheBlockForEveryPacket) {
    PipelineSetup options = WithContext();
    options.settings.pressureLevel = 200;
    // Raw 545 on a 1023 tablet scales to 524; the curve of level 200 gives 524 x 524 / 1023.
    const auto packets = OfKind(Replay(options, "01 90 10 27 00 10 00 00\n01 91 12 27 00 10 21 02\n"), Kind::Packet);
    ASSERT_EQ(packets.size(), 3u);
    // Integer division: 524 x 524 = 274576, / 1023 = 268.4, truncated to 268.
    EXPECT_EQ(packets.back().packet.pkNormalPressure, 268u);
}

TEST(PenPipeline, HoveringPacketsHaveNoPressure) {
    // Raw pressure 00 03 (768) with a hover status still gives 0 in every packet.
    const auto packets =
        OfKind(Replay(WithContext(), "01 90 10 27 00 10 00 03\n01 90 20 27 00 10 00 03\n"), Kind::Packet);
    for (const Effect& e : packets) EXPECT_EQ(e.packet.pkNormalPressure, 0u);
}

TEST(PacketQueue, SixtyFifthPacketDropsTheFirst) {
    pz::WintabContextBlock context{};
    context.ContextId = 1537;
    PacketBuilder builder;
    // 65 packets into a 64-slot queue: the oldest (X 0) is dropped and the rest shift down, while
    // the serial keeps counting.
    for (uint32_t i = 0; i < 65; ++i) builder.EnqueuePacket(&context, 1, 0, static_cast<int32_t>(i), 0, 0, i);
    EXPECT_EQ(context.QueueLength, 64u);
    EXPECT_EQ(context.PacketSerial, 65u);
    EXPECT_EQ(context.PacketQueue[0].Packet.pkX, 1) << "entry 0 holds the second packet";
    EXPECT_EQ(context.PacketQueue[63].Packet.pkX, 64);
    // Serials start at 0, so the 65th packet has serial 64.
    EXPECT_EQ(context.PacketQueue[63].Packet.pkSerialNumber, 64u);
}

TEST(PacketQueue, ChangeFlagsCompareWithTheLastPacketOfAnyContext) {
    pz::WintabContextBlock a{}, b{};
    PacketBuilder builder;
    builder.EnqueuePacket(&a, 1, 1, 100, 200, 300, 5);
    builder.EnqueuePacket(&b, 1, 1, 100, 200, 300, 5);
    // The builder compares with the last packet it built for any context, so b's first packet,
    // identical to a's, has no change bits.
    EXPECT_EQ(b.PacketQueue[0].Packet.pkChanged, 0u);
    builder.EnqueuePacket(&b, 2, 1, 100, 201, 300, 6);
    // Between these packets, 1 to 2 sets 0x20, 200 to 201 sets 0x100 and 5 to 6 sets 0x40: the
    // cursor, Y and buttons bits of the interface.
    EXPECT_EQ(b.PacketQueue[1].Packet.pkChanged, 0x20u | 0x100u | 0x40u);
    // A coordinate beyond 16 bits never equals its stored low half.
    builder.EnqueuePacket(&b, 2, 1, 70000, 201, 300, 6);
    builder.EnqueuePacket(&b, 2, 1, 70000, 201, 300, 6);
    // 70000 is stored as its low half, 4464, so the same X enqueued again still sets the X bit,
    // 0x80.
    EXPECT_EQ(b.PacketQueue[3].Packet.pkChanged, 0x80u);
}

}  // namespace
