// A proximity session as a drawing program sees it: where the leave packet sits, what a leave with the
// eraser and a turn of the pen produce, that a new session is not pulled toward the last one, and the
// pen's orientation in the packets.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pen_report_writer.h"
#include "replay_helpers.h"

namespace {

using namespace ktpen;
using pzrig::Effect;
using pzrig::PipelineSetup;
using Kind = Effect::Kind;

// An 8-byte report: status, X, Y, no pressure.
std::string Report8(unsigned status, unsigned x, unsigned y) {
    return pz::ScriptLine(pz::WritePenReport(8, {static_cast<uint8_t>(status), x, y, 0}));
}

// A 10-byte report: status, X, Y, pressure and tilt.
std::string Report10(unsigned status, unsigned x, unsigned y, unsigned pressure = 0, uint8_t tiltX = pz::kUprightTiltX,
                     uint8_t tiltY = pz::kUprightTiltY) {
    return pz::ScriptLine(pz::WritePenReport(10, {static_cast<uint8_t>(status), x, y, pressure, tiltX, tiltY}));
}

std::string Hover(unsigned status, unsigned x, unsigned y, int count, bool tenBytes = false) {
    std::string script;
    for (int i = 0; i < count; ++i)
        script += tenBytes ? Report10(status, x + 20 * i, y) : Report8(status, x + 20 * i, y);
    return script;
}

const std::string kLeave8 = "+20 01 00 00 00 00 00 00 00\n";
const std::string kLeave10 = "+20 02 00 00 00 00 00 00 00 00 00\n";

std::vector<uint32_t> ProximityParams(const std::vector<Effect>& events) {
    std::vector<uint32_t> params;
    for (const Effect& e : Posts(events, wintab::WT_PROXIMITY)) params.push_back(e.lParam);
    return params;
}

TEST(Proximity, TheLeavePacketSitsWhereThePenWasLastSeen) {
    const auto packets = OfKind(Replay(WithContext(), Hover(0x90, 5000, 3000, 6) + kLeave8), Kind::Packet);
    ASSERT_GE(packets.size(), 3u);
    const wintab::PACKET& last = packets[packets.size() - 2].packet;
    const wintab::PACKET& leave = packets.back().packet;
    EXPECT_EQ(leave.pkX, last.pkX);
    EXPECT_EQ(leave.pkY, last.pkY);
    EXPECT_EQ(leave.pkButtons, 0u);
}

TEST(Proximity, TheEraserLeavingIsAPlainLeave) {
    PipelineSetup options = WithContext(kSystemAndMessages | wintab::CXO_CSRMESSAGES);
    options.tablet.reportLength = 10;
    const auto events = Replay(options, Hover(0xB0, 5000, 3000, 4, true) + kLeave10, 1000);
    EXPECT_EQ(ProximityParams(events), (std::vector<uint32_t>{kProximityEnter, kProximityLeave}));
    const auto packets = OfKind(events, Kind::Packet);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.back().packet.pkCursor, 2u) << "the eraser is what left";
    EXPECT_NE(packets.back().packet.pkX, 0);
    EXPECT_EQ(events.back().t, packets.back().t) << "nothing follows the leave";
}

TEST(Proximity, TurningThePenOverInRangeLeavesAndReturnsWithTheOtherEnd) {
    PipelineSetup options = WithContext();
    options.tablet.reportLength = 10;
    const auto events = Replay(options, Hover(0x90, 5000, 3000, 3, true) + Report10(0xB0, 5060, 3000));
    const auto proximity = Posts(events, wintab::WT_PROXIMITY);
    ASSERT_EQ(ProximityParams(events), (std::vector<uint32_t>{kProximityEnter, kProximityLeave, kProximityEnter}));
    const uint32_t turned = 20;  // the time of the eraser report
    EXPECT_EQ(proximity[1].t, turned + 50);
    EXPECT_EQ(proximity[2].t, turned + 250);
    EXPECT_EQ(OfKind(events, Kind::Packet).back().packet.pkCursor, 2u);
}

// A device that flips between the ends at every report must not hold the reader 250 ms per flip; each
// flip still shows as a leave and a return, and a flip after a quiet second pauses again.
TEST(Proximity, FlipsInQuickSuccessionDoNotStallTheReader) {
    PipelineSetup options = WithContext();
    options.tablet.reportLength = 10;
    std::string script;
    constexpr int kFlips = 40;
    for (int i = 0; i <= kFlips; ++i) script += Report10(i % 2 ? 0xB0 : 0x90, 5000 + 20 * i, 3000);
    script += "wait 3000\n" + Report10(0xB0, 6000, 3000);
    const auto events = Replay(options, script);

    const auto proximity = Posts(events, wintab::WT_PROXIMITY);
    ASSERT_EQ(proximity.size(), 1u + 2 * (kFlips + 1));
    uint32_t burstEnd = 0;
    for (size_t i = 0; i + 2 < proximity.size(); ++i) burstEnd = proximity[i].t;
    EXPECT_LT(burstEnd, 1000u) << "the burst of flips held the reader";
    const uint32_t lateFlip = proximity[proximity.size() - 2].t;
    EXPECT_EQ(proximity.back().t - lateFlip, 200u) << "a flip after a quiet spell keeps its pauses";
}

// A pen entering far from where it left is where it is: the first samples are not averaged with the
// positions of the last session.
TEST(Proximity, ANewSessionStartsTheSmoothingAfresh) {
    const auto events = Replay(WithContext(), Hover(0x90, 2000, 2000, 12) + kLeave8 + Hover(0x90, 8000, 6000, 2));
    const auto packets = OfKind(events, Kind::Packet);
    const auto pointer = OfKind(events, Kind::Pointer);
    ASSERT_GE(packets.size(), 2u);
    ASSERT_GE(pointer.size(), 2u);
    const wintab::PACKET& entering = packets[packets.size() - 3].packet;  // entering packet, sample, next
    EXPECT_EQ(entering.pkX, 8000);
    EXPECT_EQ(entering.pkY, 7422 - 6000);
    EXPECT_EQ(pointer[pointer.size() - 2].state.x, 8000);
}

struct OrientationCase {
    const char* name;
    uint16_t reportLength;
    std::string reports;
    int azimuth, altitude;
};

void PrintTo(const OrientationCase& c, std::ostream* os) {
    *os << c.name;
}

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(Orientation, PacketsCarryTheDecodedTilt) {
    PipelineSetup options = WithContext();
    options.tablet.reportLength = GetParam().reportLength;
    const auto packets = OfKind(Replay(options, GetParam().reports), Kind::Packet);
    ASSERT_FALSE(packets.empty());
    for (const Effect& e : packets) {
        EXPECT_EQ(e.packet.pkOrientation.orAzimuth, GetParam().azimuth) << "packet " << e.index;
        EXPECT_EQ(e.packet.pkOrientation.orAltitude, GetParam().altitude) << "packet " << e.index;
        EXPECT_EQ(e.packet.pkOrientation.orTwist, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pens, Orientation,
    ::testing::Values(
        OrientationCase{"EightByteTipUpright", 8, Report8(0x90, 4000, 3000) + Report8(0x91, 4040, 3000), 0, 900},
        OrientationCase{"EightByteEraserUpright", 8, Report8(0xB0, 4000, 3000) + kLeave8, 0, -900},
        OrientationCase{"TenByteTipTiltedLeft", 10,
                        Report10(0x90, 4000, 3000, 0, 0, 64) + Report10(0x91, 4040, 3000, 300, 0, 64) + kLeave10, 2700,
                        300},
        OrientationCase{"TenByteEraserTiltedLeft", 10,
                        Report10(0xB0, 4000, 3000, 0, 0, 64) + Report10(0xB1, 4040, 3000, 300, 0, 64), 2700, -300},
        OrientationCase{"TenByteUpright", 10, Report10(0x90, 4000, 3000) + Report10(0x90, 4040, 3000), 1800, 900}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) { return std::string(info.param.name); });

}  // namespace
