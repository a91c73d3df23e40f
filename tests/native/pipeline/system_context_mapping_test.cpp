// A system context follows the user's mapping: each packet lies on the pixel where the pointer lands (the
// active area onto the chosen monitor or part of it), so a program that draws from the packets draws
// under the cursor. A digitizer context keeps the whole tablet in tablet units.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "mouse_event_flags.h"
#include "pen_report_writer.h"
#include "pointer_target.h"
#include "replay_helpers.h"

namespace {

using namespace ktpen;
using pzrig::Effect;
using Kind = Effect::Kind;

struct Rect {
    int left, top, right, bottom;
};

// The virtual desktop of a layout and the screen area chosen on it, in pixels.
struct Layout {
    const char* what;
    Rect desktop;
    int32_t selectedMonitor;
    int32_t areaMode;
    Rect chosen;
};

// Desktop-normalised as the mapping page stores it.
int32_t Normalise(int v, int low, int extent) {
    return static_cast<int32_t>(static_cast<int64_t>(v - low) * 65535 / extent);
}

void ChooseScreenArea(const Layout& layout, pz::MappingSettings& mapping) {
    const Rect& d = layout.desktop;
    const int w = d.right - d.left, h = d.bottom - d.top;
    mapping.SelectedMonitor = layout.selectedMonitor;
    mapping.AreaMode = layout.areaMode;
    mapping.ScreenArea[0] = Normalise(layout.chosen.left, d.left, w);
    mapping.ScreenArea[1] = Normalise(layout.chosen.top, d.top, h);
    mapping.ScreenArea[2] = Normalise(layout.chosen.right, d.left, w);
    mapping.ScreenArea[3] = Normalise(layout.chosen.bottom, d.top, h);
}

// A diagonal across the whole tablet, in and out of the active area, the tip down in its middle part.
std::string Diagonal() {
    std::string script;
    for (unsigned i = 0; i < 24; ++i) {
        const uint8_t status = i >= 8 && i < 16 ? pz::kPenTip : pz::kPenHover;
        script += pz::ScriptLine(pz::WritePenReport(8, {status, 150 + 430 * i, 7300 - 305 * i, 500}));
    }
    return script + pz::ScriptLine(pz::WritePenReport(8, {pz::kPenLeft, 0, 0, 0}));
}

const pz::ActiveArea kUserArea{2000, 1500, 8200, 6100};

std::vector<Effect> Play(const Layout& layout, uint32_t options, int32_t extX, int32_t extY) {
    pzrig::PipelineSetup setup = WithContext(options);
    setup.settings.area = kUserArea;
    setup.context.outExtX = extX;
    setup.context.outExtY = extY;
    std::vector<pz::ScriptStep> steps;
    pz::ScriptError error;
    EXPECT_TRUE(pz::ParseReportScript(Diagonal(), pz::ScriptDialect::Reports, steps, error)) << error.message;
    pzrig::ScriptedPipeline pipeline(setup);
    ChooseScreenArea(layout, pipeline.Settings()->Record.Mapping);
    pipeline.Play(steps);
    return pipeline.Effects();
}

const Layout kLayouts[] = {
    {"one monitor, whole desktop", {0, 0, 1024, 768}, 0, 0, {0, 0, 1024, 768}},
    {"one monitor, part of it", {0, 0, 1024, 768}, 0, 1, {256, 192, 768, 576}},
    {"second monitor right of the first", {0, 0, 1824, 768}, 2, 0, {1024, 0, 1824, 600}},
    {"part of the second monitor", {0, 0, 1824, 768}, 2, 1, {1200, 100, 1700, 500}},
    {"primary right of a monitor at negative x", {-1280, 0, 1024, 1024}, 2, 0, {0, 0, 1024, 768}},
    {"the monitor at negative x", {-1280, 0, 1024, 1024}, 1, 0, {-1280, 0, 0, 1024}},
    {"part of a monitor above the primary", {0, -768, 1024, 768}, 2, 1, {100, -700, 900, -100}},
};

TEST(SystemContextMapping, PacketsLieOnThePixelWhereThePointerLands) {
    for (const Layout& layout : kLayouts) {
        const Rect& d = layout.desktop;
        const int width = d.right - d.left, height = d.bottom - d.top;
        for (const int32_t extY : {-height, height}) {
            const std::string what = std::string(layout.what) + (extY < 0 ? ", Y down" : ", Y up");
            pz::SettingsRecord record{};
            ChooseScreenArea(layout, record.Mapping);
            // As our Wintab library hands a system context to the service: its extent in pixels, no origin.
            const std::vector<Effect> effects = Play(layout, kSystemAndMessages, width, extY);
            size_t compared = 0;
            for (const Effect& pointer : OfKind(effects, Kind::Pointer)) {
                // Where the pointer library puts the event, and the pixel the system then moves the pointer to.
                ktpen::PointerEvent event{pointer.flags, pointer.dx, pointer.dy, 0};
                ASSERT_TRUE(ktpen::ApplyPointerTarget(&record, event)) << what;
                const int screenX = d.left + static_cast<int>(int64_t{event.dx} * width / 65536);
                const int screenY = d.top + static_cast<int>(int64_t{event.dy} * height / 65536);
                for (const Effect& packet : OfKind(effects, Kind::Packet)) {
                    if (packet.report != pointer.report) continue;
                    // Our library adds the context's origin, the desktop's corner.
                    const int packetX = d.left + packet.packet.pkX;
                    const int packetY = extY < 0 ? d.top + packet.packet.pkY : d.top + height - packet.packet.pkY;
                    EXPECT_LE(std::abs(packetX - screenX), 1) << what << ", report " << pointer.report;
                    EXPECT_LE(std::abs(packetY - screenY), 1) << what << ", report " << pointer.report;
                    EXPECT_GE(packetX, layout.chosen.left - 1) << what;
                    EXPECT_LE(packetX, layout.chosen.right) << what;
                    EXPECT_GE(packetY, layout.chosen.top - 1) << what;
                    EXPECT_LE(packetY, layout.chosen.bottom) << what;
                    ++compared;
                }
            }
            EXPECT_GE(compared, 14u) << what << ": every sample inside the area";
        }
    }
}

// Whatever monitor or part the user chose and whatever the area, a digitizer context gets every sample in
// tablet units over the whole tablet.
TEST(SystemContextMapping, DigitizerContextsKeepTabletUnits) {
    const std::string script = Diagonal();
    pzrig::PipelineSetup plain = WithContext(wintab::CXO_MESSAGES);
    plain.withSettings = false;
    std::vector<wintab::PACKET> expected;
    for (const Effect& e : OfKind(Replay(plain, script), Kind::Packet)) expected.push_back(e.packet);
    ASSERT_EQ(expected.size(), 1u + 24u + 1u);
    for (const Layout& layout : kLayouts) {
        const std::vector<Effect> effects = Play(layout, wintab::CXO_MESSAGES, pz::kTabletMaxX, pz::kTabletMaxY);
        const std::vector<Effect> packets = OfKind(effects, Kind::Packet);
        ASSERT_EQ(packets.size(), expected.size()) << layout.what;
        for (size_t i = 0; i < packets.size(); ++i) {
            EXPECT_EQ(packets[i].packet.pkX, expected[i].pkX) << layout.what << " " << i;
            EXPECT_EQ(packets[i].packet.pkY, expected[i].pkY) << layout.what << " " << i;
        }
    }
}

}  // namespace
