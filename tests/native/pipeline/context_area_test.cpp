// Which packets a context gets against the user's active area: the area is the pointer's mapping, which
// system contexts follow, while a digitizer context has the whole tablet in its own extents. The leave
// packet repeats the last position the context itself was sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pen_pipeline.h"
#include "pen_report_writer.h"
#include "recording_platform.h"
#include "replay_helpers.h"

namespace {

using namespace ktpen;
using pzrig::Effect;
using pzrig::PipelineSetup;
using Kind = Effect::Kind;

constexpr uint32_t kDigitizer = wintab::CXO_MESSAGES;

std::string Line(uint8_t status, unsigned x, unsigned y, unsigned pressure = 0) {
    return pz::ScriptLine(pz::WritePenReport(8, {status, x, y, pressure}));
}

// A stroke from the tablet's left edge to its right along its lower part: hovering in, the tip down
// across the middle, hovering out, and the leave report.
std::string AcrossTheTablet(uint8_t hover, uint8_t down) {
    std::string script;
    for (unsigned i = 0; i < 17; ++i) script += Line(i >= 5 && i < 12 ? down : hover, 300 + 600 * i, 6900, 400);
    return script + Line(pz::kPenLeft, 0, 0);
}

struct Placed {
    int32_t x, y;
    uint32_t buttons;
    bool operator==(const Placed& o) const { return x == o.x && y == o.y && buttons == o.buttons; }
};

std::vector<Placed> PacketsOf(const std::vector<Effect>& effects) {
    std::vector<Placed> placed;
    for (const Effect& e : OfKind(effects, Kind::Packet))
        placed.push_back({e.packet.pkX, e.packet.pkY, e.packet.pkButtons});
    return placed;
}

TEST(ContextArea, DigitizerContextsGetEveryInRangeSampleWhateverTheArea) {
    const struct {
        const char* what;
        pz::ActiveArea area;
    } cases[] = {
        {"smaller than the tablet", {2000, 1500, 8000, 5000}},
        {"the whole tablet", {0, 0, pz::kTabletMaxX, pz::kTabletMaxY}},
        {"beyond the tablet", {20000, 20000, 30000, 30000}},
    };
    for (const auto& ends :
         {std::make_pair(pz::kPenHover, pz::kPenTip), std::make_pair(pz::kEraserHover, pz::kEraserDown)}) {
        const std::string script = AcrossTheTablet(ends.first, ends.second);
        PipelineSetup wholeTablet = WithContext(kDigitizer);
        wholeTablet.withSettings = false;
        const std::vector<Placed> expected = PacketsOf(Replay(wholeTablet, script));
        ASSERT_EQ(expected.size(), 1u + 17u + 1u) << "the entering packet, every sample, the leave";
        for (const auto& tc : cases) {
            PipelineSetup setup = WithContext(kDigitizer);
            setup.settings.area = tc.area;
            const auto effects = Replay(setup, script);
            EXPECT_EQ(PacketsOf(effects), expected) << tc.what;
            EXPECT_EQ(Posts(effects, wintab::WT_PACKET).size(), expected.size()) << tc.what;
        }
    }
}

// The pointer and a system context follow the area: samples beyond it make neither an event nor a packet,
// and each packet lies in the context's extent where its pointer event lies on the desktop.
TEST(ContextArea, SystemContextsGetOnlyTheSamplesInsideTheArea) {
    PipelineSetup setup = WithContext(kSystemAndMessages);
    setup.settings.area = {2000, 1500, 8000, 7422};
    const auto effects = Replay(setup, AcrossTheTablet(pz::kPenHover, pz::kPenTip));
    const auto packets = PacketsOf(effects);
    const auto pointer = OfKind(effects, Kind::Pointer);
    ASSERT_GE(packets.size(), 3u);
    ASSERT_EQ(pointer.size(), packets.size() - 2) << "one event per packet but the enter and leave";
    for (size_t i = 0; i < pointer.size(); ++i)
        EXPECT_LE(std::abs(packets[i + 1].x - pointer[i].dx * 10206 / 65536), 1) << i;
}

TEST(ContextArea, TheLeaveRepeatsTheLastPositionSentToTheContext) {
    const struct {
        const char* what;
        uint32_t options;
        pz::ActiveArea area;
        bool leaves;  // the context hears of the leave at all
    } cases[] = {
        {"system context, pen left beyond the area", kSystemAndMessages, {2000, 1500, 8000, 7422}, true},
        {"digitizer context, same area", kDigitizer, {2000, 1500, 8000, 7422}, true},
        {"system context, pen never inside the area", kSystemAndMessages, {2000, 100, 8000, 1000}, false},
    };
    for (const auto& tc : cases) {
        PipelineSetup setup = WithContext(tc.options);
        setup.settings.area = tc.area;
        const auto effects = Replay(setup, AcrossTheTablet(pz::kPenHover, pz::kPenTip));
        const auto packets = PacketsOf(effects);
        const auto proximity = Posts(effects, wintab::WT_PROXIMITY);
        if (!tc.leaves) {
            EXPECT_TRUE(packets.empty()) << tc.what;
            EXPECT_TRUE(proximity.empty()) << tc.what << ": a leave of a session it never saw";
            continue;
        }
        ASSERT_GE(packets.size(), 3u) << tc.what;
        ASSERT_EQ(proximity.size(), 2u) << tc.what;
        EXPECT_EQ(proximity.front().lParam, kProximityEnter) << tc.what << ": the session opens for the context";
        EXPECT_EQ(proximity.back().lParam, kProximityLeave) << tc.what;
        const Placed& last = packets[packets.size() - 2];
        EXPECT_EQ(packets.back(), (Placed{last.x, last.y, 0})) << tc.what;
    }
}

// Two contexts take turns during one session; each one's leave is where it last saw the pen.
TEST(ContextArea, EachContextsLeaveIsWhereItLastSawThePen) {
    pzrig::RecordingPlatform port;
    PenPipeline pipeline(port);
    pipeline.SetPacketObserver(&port);
    pipeline.OnTabletOpened({8, 1023, true});
    pipeline.StartReading();
    pzrig::ContextOptions options;
    options.options = kDigitizer;
    options.outExtX = pz::kTabletMaxX;
    options.outExtY = -pz::kTabletMaxY;
    options.clientWindow = 0x2000;
    const auto a = pzrig::MakeContextBlock(options);
    options.contextId = pz::kFirstContextId + 1;
    options.clientWindow = 0x3000;
    const auto b = pzrig::MakeContextBlock(options);

    auto play = [&](uint8_t status, unsigned x) {
        port.SetNow(port.Now() + 5);
        uint8_t buffer[kReportBufferSize] = {};
        const std::vector<uint8_t> report = pz::WritePenReport(8, {status, x, 3000, 0});
        std::memcpy(buffer, report.data(), report.size());
        pipeline.OnReportReceived(buffer, report.size());
    };
    pipeline.SetCurrentContext(a.get());
    for (unsigned x = 1000; x <= 1400; x += 100) play(pz::kPenHover, x);
    const wintab::PACKET lastOfA = a->PacketQueue[a->QueueLength - 1].Packet;
    pipeline.SetCurrentContext(b.get());
    for (unsigned x = 5000; x <= 5400; x += 100) play(pz::kPenHover, x);
    pipeline.SetCurrentContext(a.get());
    play(pz::kPenLeft, 0);

    const wintab::PACKET leave = a->PacketQueue[a->QueueLength - 1].Packet;
    EXPECT_EQ(leave.pkX, lastOfA.pkX) << "not where context B last saw the pen";
    EXPECT_EQ(leave.pkY, lastOfA.pkY);
    EXPECT_EQ(Posts(port.Effects(), wintab::WT_PROXIMITY).back().lParam, kProximityLeave);
}

}  // namespace
