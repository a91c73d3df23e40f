// Pointer buttons follow what was injected: every press gets exactly one release, whichever way the
// stroke ends (lift, leave, the watchdog's silence, a Wintab context taking the pointer, a lost tablet),
// and nothing is released that was never pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "mouse_event_flags.h"
#include "pen_pipeline.h"
#include "recording_platform.h"

namespace {

using namespace ktpen;

// Every button edge of the pointer and system mouse events as "L+3" (left pressed during step 3),
// "R-5" and so on.
std::string Edges(const std::vector<pzrig::Effect>& effects) {
    const struct {
        uint32_t bit;
        const char* name;
    } kEdges[] = {
        {pz::kMouseLeftDown, "L+"}, {pz::kMouseLeftUp, "L-"}, {pz::kMouseRightDown, "R+"}, {pz::kMouseRightUp, "R-"}};
    std::string edges;
    for (const pzrig::Effect& e : effects) {
        if (e.kind != pzrig::Effect::Kind::Pointer && e.kind != pzrig::Effect::Kind::MouseEvent) continue;
        for (const auto& edge : kEdges)
            if (e.flags & edge.bit)
                edges += (edges.empty() ? "" : " ") + std::string(edge.name) + std::to_string(e.report);
    }
    return edges;
}

// A report step's status byte, or -1 for a step that is not a report: h hover, t tip, s side button, each
// inside the active area (upper case: beyond it), o out of range.
int ReportStatus(char step) {
    static const std::string kSteps = "hHtTsSo";
    static const int kStatuses[] = {0x90, 0x90, 0x91, 0x91, 0x92, 0x92, 0x00};
    const size_t n = kSteps.find(step);
    return n == std::string::npos ? -1 : kStatuses[n];
}

// The pipeline of an 8-byte tablet without its own leave report, with a settings block whose active area
// ends at X 9000, and a drawing program's context that does not drive the system cursor.
class Session {
  public:
    Session() : pipeline_(port_) {
        settings_.Record.PressureLevel = 100;
        settings_.Record.AreaLeft = 1000;
        settings_.Record.AreaTop = 1000;
        settings_.Record.AreaRight = 9000;
        settings_.Record.AreaBottom = 7000;
        pipeline_.SetSettingsView(&settings_);
        drawingProgram_.ContextId = pz::kFirstContextId;
        drawingProgram_.Enabled = 1;
        drawingProgram_.Context.lcOptions = wintab::CXO_MESSAGES;
        drawingProgram_.Context.lcOutExtX = 10206;
        drawingProgram_.Context.lcOutExtY = 7422;
        pipeline_.OnTabletOpened({8, 1023, false});
        pipeline_.StartReading();
    }

    // Plays one letter per step: the report steps above, G the drawing program's context becomes current,
    // g it goes again, W the watchdog after a silence, U the tablet is lost.
    std::string Play(const char* steps) {
        for (const char* c = steps; *c != '\0'; ++c) {
            port_.SetReportIndex(static_cast<uint32_t>(c - steps));
            port_.SetNow(port_.Now() + 5);
            x_ = static_cast<uint16_t>(x_ + 40);
            if (*c == 'G') pipeline_.SetCurrentContext(&drawingProgram_);
            if (*c == 'g') pipeline_.SetCurrentContext(nullptr);
            if (*c == 'W') {
                port_.SetNow(port_.Now() + 700);
                pipeline_.WatchdogCheck();
            }
            if (*c == 'U') pipeline_.OnTabletLost();
            const int status = ReportStatus(*c);
            if (status >= 0) Report(static_cast<uint8_t>(status), std::isupper(*c) ? 9500 : x_);
        }
        return Edges(port_.Effects());
    }

  private:
    void Report(uint8_t status, uint16_t x) {
        uint8_t report[kReportBufferSize] = {};
        if (status != 0) {
            const uint8_t bytes[8] = {0x01, status, static_cast<uint8_t>(x), static_cast<uint8_t>(x >> 8), 0xB8, 0x0B,
                                      0x00, 0x01};
            std::copy(bytes, bytes + 8, report);
        }
        pipeline_.OnReportReceived(report, 8);
    }

    pzrig::RecordingPlatform port_;
    PenPipeline pipeline_;
    pz::ControlPanelBlock settings_{};
    pz::WintabContextBlock drawingProgram_{};
    uint16_t x_ = 3000;
};

struct BalanceCase {
    const char* name;
    const char* session;
    const char* edges;
};

void PrintTo(const BalanceCase& c, std::ostream* os) {
    *os << c.session;
}

class ButtonBalance : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(ButtonBalance, EveryPressHasExactlyOneRelease) {
    EXPECT_EQ(Session().Play(GetParam().session), GetParam().edges) << GetParam().session;
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, ButtonBalance,
    ::testing::Values(BalanceCase{"TipLifted", "htthho", "L+1 L-3"},
                      // The drawing program takes the pointer with the tip down: the press is released at once.
                      BalanceCase{"ContextTakesThePointerMidStroke", "httGtthoo", "L+1 L-4"},
                      BalanceCase{"ContextTakesThePointerAndGoesAgainMidStroke", "htGtgthho", "L+1 L-3"},
                      BalanceCase{"StrokeUnderTheContextPressesNothing", "Ghtttho", ""},
                      BalanceCase{"LeaveWithTheTipDown", "htto", "L+1 L-3"},
                      BalanceCase{"TipStraightToSideButton", "htshho", "L+1 L-2"},
                      BalanceCase{"LeaveWithTheSideButtonThenTip", "hsohtho", "R+1 R-2 L+4 L-5"},
                      BalanceCase{"SideButtonThenTip", "hsthho", "R+1 R-2 L+2 L-3"},
                      BalanceCase{"WatchdogWithTheTipDown", "httW", "L+1 L-3"},
                      BalanceCase{"WatchdogWithTheSideButtonDown", "hssW", "R+1 R-3"},
                      BalanceCase{"WatchdogAfterAStrokeUnderTheContext", "GhttW", ""},
                      BalanceCase{"LostWithTheTipDown", "httUU", "L+1 L-3"},
                      BalanceCase{"LostWithTheSideButtonDown", "hsU", "R+1 R-2"},
                      BalanceCase{"LostUnderTheContext", "GhttU", ""},
                      BalanceCase{"TipDownAndUpBeyondTheArea", "HTTHo", ""},
                      BalanceCase{"TipLiftedBeyondTheArea", "httTHo", "L+1 L-4"},
                      BalanceCase{"SideButtonReleasedBeyondTheArea", "hsSHo", "R+1 R-3"}),
    [](const ::testing::TestParamInfo<BalanceCase>& info) { return std::string(info.param.name); });

}  // namespace
