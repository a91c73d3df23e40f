// The latency harness's portable parts: the benchmark stroke, the pairing of arrivals with expected
// effects, the percentiles, the stamp log and the probe's summary.
#include <gtest/gtest.h>

#include <set>

#include "hop_breakdown.h"
#include "latency_report.h"
#include "probe_options.h"
#include "stroke_script.h"

namespace pzbench {
namespace {

// Parses in the device dialect; a parse failure fails the test with the parser's message but still
// returns, so the caller's own assertions run as well.
std::vector<pz::ScriptStep> Parse(const std::string& text) {
    std::vector<pz::ScriptStep> steps;
    pz::ScriptError error;
    EXPECT_TRUE(pz::ParseReportScript(text, pz::ScriptDialect::Device, steps, error)) << error.message;
    return steps;
}

// The setup shared by ExpectEffects and Analyse in every test here: the default tablet plus a
// client context that asks for system pointer movement and for messages, with output extents of
// 10206 by -7422, so expected packets come out in those output coordinates.
PipelineSetup WholeTabletWithContext() {
    PipelineSetup setup;  // tablet 0x8201: 8 bytes, pressure 1023, its own leave report
    setup.withContext = true;
    setup.context.options = wintab::CXO_SYSTEM | wintab::CXO_MESSAGES;
    setup.context.outExtX = 10206;
    setup.context.outExtY = -7422;
    return setup;
}

// The parameter is the delay in milliseconds between the stroke's reports.
class Stroke : public ::testing::TestWithParam<uint32_t> {};

// Pairing is sound only if every report of the stroke in range is a changed sample with one move (a press
// or lift right after it, at the same place) and its packets, and every move lands on a new pixel of the
// test desktop.
TEST_P(Stroke, EveryReportInRangeCausesOneVisibleMoveAndItsPackets) {
    const uint32_t reports = 2000;
    const auto steps = Parse(MakeStrokeScript({reports, GetParam()}));
    const ExpectedEffects effects = ExpectEffects(steps, WholeTabletWithContext());
    ASSERT_EQ(effects.reports, reports);
    // next is the report the next move must belong to: moves come one per report, in order, from
    // report 0.
    uint32_t next = 0;
    for (size_t i = 0; i < effects.pointer.size(); ++i) {
        const ExpectedPointer& p = effects.pointer[i];
        if (p.action == PointerAction::Move) {
            ASSERT_EQ(p.report, next++);
        } else {
            // A press or lift is never first: it must follow its report's move and repeat that
            // move's position, which is what lets the pairing place it.
            ASSERT_GT(i, 0u);
            const ExpectedPointer& move = effects.pointer[i - 1];
            ASSERT_EQ(move.action, PointerAction::Move) << "a button event is placed by the move before it";
            ASSERT_EQ(p.report, move.report);
            ASSERT_EQ(p.dx, move.dx);
            ASSERT_EQ(p.dy, move.dy);
        }
    }
    // The last report is out of range and moves nothing, so 2000 reports give 1999 moves, reports
    // 0 to 1998.
    ASSERT_EQ(next, reports - 1);
    // Every report, the out-of-range one included, must cause at least one packet.
    std::set<uint32_t> packetReports;
    for (const ExpectedPacket& p : effects.packets) packetReports.insert(p.report);
    EXPECT_EQ(packetReports.size(), reports);  // the out-of-range report's packet tells of the leave
    uint32_t unobservable = 0;
    // With the default screen geometry and the cursor starting at 1, 1, as the Findings tests also
    // set it, no expected move may count as unobservable.
    PointerExpectations(effects, ScreenGeometry{}, 1, 1, unobservable);
    EXPECT_EQ(unobservable, 0u);
    // The stroke presses and lifts only the left button; no right-button event may appear.
    std::set<PointerAction> actions;
    for (const ExpectedPointer& p : effects.pointer) actions.insert(p.action);
    EXPECT_EQ(actions, (std::set<PointerAction>{PointerAction::Move, PointerAction::LeftDown, PointerAction::LeftUp}));
}

// Reports 5 ms and 1 ms apart.
INSTANTIATE_TEST_SUITE_P(Rates, Stroke, ::testing::Values(5u, 1u));

// Fifty reports give fifty steps, each delayed by the requested 1 ms, and the last is the
// out-of-range report: first byte 2, the rest zero.
TEST(StrokeScript, PacesReportsAndEndsOutOfRange) {
    const auto steps = Parse(MakeStrokeScript({50, 1}));
    ASSERT_EQ(steps.size(), 50u);
    for (const pz::ScriptStep& step : steps) EXPECT_EQ(step.delayMs, 1u);
    EXPECT_EQ(steps.back().bytes, (std::vector<uint8_t>{2, 0, 0, 0, 0, 0, 0, 0}));
}

// Expectations and arrivals store the kind as the PointerAction's number.
Expected Move(uint32_t report, int32_t x, int32_t y) {
    return {report, static_cast<uint32_t>(PointerAction::Move), x, y, false};
}
// The true flag marks an expectation whose position Align does not compare: a press expected at 0,
// 0 pairs with one seen at 500, 500.
Expected Button(uint32_t report, PointerAction action) {
    return {report, static_cast<uint32_t>(action), 0, 0, true};
}
// Both of an arrival's stamps get the same value; only the order and the pairing matter here.
Arrival Seen(PointerAction action, int32_t x, int32_t y, int64_t stamp) {
    return {static_cast<uint32_t>(action), x, y, stamp, stamp};
}

// pairedReports lists, in order, the reports that found an arrival; extra counts arrivals that
// matched no report.
struct AlignCase {
    const char* name;
    std::vector<Arrival> arrivals;
    std::vector<uint32_t> pairedReports;
    std::vector<uint32_t> missingReports;
    uint32_t extra;
};

class Alignments : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignments, PairsInOrderAndNamesWhatIsMissingOrExtra) {
    // Five expectations: four moves and a press at report 2, whose position is not compared.
    const std::vector<Expected> expected = {Move(0, 10, 10), Move(1, 20, 10), Button(2, PointerAction::LeftDown),
                                            Move(3, 30, 12), Move(4, 40, 14)};
    const AlignCase& c = GetParam();
    // Tolerance 2 pixels: (11, 9) against (10, 10) and (42, 14) against (40, 14) both fall within
    // it.
    const Alignment a = Align(expected, c.arrivals, 2);
    std::vector<uint32_t> paired;
    for (const Pair& p : a.pairs) paired.push_back(p.report);
    EXPECT_EQ(paired, c.pairedReports);
    EXPECT_EQ(a.missingReports, c.missingReports);
    EXPECT_EQ(a.extra, c.extra);
}

constexpr auto kMove = PointerAction::Move;
constexpr auto kDown = PointerAction::LeftDown;

// OneLostInTheMiddle skips report 1, so the press still pairs with report 2 and only 1 is missing.
// In AnArrivalNobodyCaused, (300, 300) between reports 0 and 1 is the one extra and pairing
// resumes. In APositionBeyondTheToleranceIsNoMatch, (23, 10) is 3 pixels from report 1's (20, 10),
// so it is extra and report 1 missing; the press then pairs with report 2, and reports 3 and 4
// never come.
INSTANTIATE_TEST_SUITE_P(
    Cases, Alignments,
    ::testing::Values(
        AlignCase{"AllArriveWithinTheRounding",
                  {Seen(kMove, 11, 9, 1), Seen(kMove, 20, 12, 2), Seen(kDown, 500, 500, 3), Seen(kMove, 30, 12, 4),
                   Seen(kMove, 42, 14, 5)},
                  {0, 1, 2, 3, 4},
                  {},
                  0},
        AlignCase{"OneLostInTheMiddle",
                  {Seen(kMove, 10, 10, 1), Seen(kDown, 0, 0, 3), Seen(kMove, 30, 12, 4), Seen(kMove, 40, 14, 5)},
                  {0, 2, 3, 4},
                  {1},
                  0},
        AlignCase{"TheLastNeverCame", {Seen(kMove, 10, 10, 1), Seen(kMove, 20, 10, 2)}, {0, 1}, {2, 3, 4}, 0},
        AlignCase{"AnArrivalNobodyCaused",
                  {Seen(kMove, 10, 10, 1), Seen(kMove, 300, 300, 2), Seen(kMove, 20, 10, 3), Seen(kDown, 0, 0, 4),
                   Seen(kMove, 30, 12, 5), Seen(kMove, 40, 14, 6)},
                  {0, 1, 2, 3, 4},
                  {},
                  1},
        AlignCase{"APositionBeyondTheToleranceIsNoMatch",
                  {Seen(kMove, 10, 10, 1), Seen(kMove, 23, 10, 2), Seen(kDown, 0, 0, 3)},
                  {0, 2},
                  {1, 3, 4},
                  1}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

// The values go in from 100 down to 1, so Summarize must sort them; nearest rank takes the
// ceil(0.5 × 100) = 50th and ceil(0.99 × 100) = 99th values, 50 and 99. A single value is every
// percentile, and an empty list gives a maximum of 0.
TEST(Percentiles, NearestRankOfTheSortedValues) {
    std::vector<double> values;
    for (int i = 100; i >= 1; --i) values.push_back(i);
    const Percentiles p = Summarize(values);
    EXPECT_EQ(p.count, 100u);
    EXPECT_EQ(p.p50, 50);
    EXPECT_EQ(p.p99, 99);
    EXPECT_EQ(p.max, 100);
    const Percentiles one = Summarize({7});
    EXPECT_EQ(one.p50, 7);
    EXPECT_EQ(one.p99, 7);
    EXPECT_EQ(Summarize({}).max, 0);
}

// Each hop is the time between two successive stamps of one packet; a packet whose report was not written,
// was held by a pause or lacks one of the two stamps does not count for that hop.
TEST(HopBreakdown, TimesEachHopOfThePacketsThatCount) {
    WriteStamps stamps;
    // A frequency of one million makes each tick a microsecond, so a difference of 100 reads as
    // 0.100 ms.
    stamps.frequency = 1000000;  // microseconds
    // Report 2 was never written and report 3 was held by a pause, so only the pairs of reports 0
    // and 1 count.
    stamps.delivered = {true, true, false, true};
    stamps.written = {1000, 2000, 3000, 4000};
    const std::vector<bool> held = {false, false, false, true};
    // By serial number: read done, posting, posted, taken by the hook, handed over.
    const int64_t rows[4][pzhops::kHopCount] = {{1100, 1110, 1150, 1200, 1210},
                                                {2300, 2310, 2350, 0, 0},
                                                {3100, 3110, 3150, 3200, 3210},
                                                {4100, 4110, 4150, 4200, 4210}};
    // Each pair carries its report and serial number, equal here, with the window's stamp and the
    // program's read, 1300 and 1302 for report 0.
    const std::vector<Pair> pairs = {{0, 1300, 1302, 0}, {1, 2500, 2504, 1}, {2, 3300, 3302, 2}, {3, 4300, 4302, 3}};
    const std::string text =
        FormatHops(pairs, stamps, held, [&](uint32_t serial) { return serial < 4 ? rows[serial] : nullptr; });
    // write_to_reader: 1100 - 1000 = 100 and 2300 - 2000 = 300 microseconds; the p50 is the first
    // of the two sorted values, 0.100 ms, and the p99, rank ceil(1.98) = 2, is 0.300.
    EXPECT_NE(text.find("hop_write_to_reader_count=2\nhop_write_to_reader_p50_ms=0.100\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hop_write_to_reader_p99_ms=0.300\n"), std::string::npos) << text;
    // post_call: 1150 - 1110 and 2350 - 2310, both 40 microseconds.
    EXPECT_NE(text.find("hop_post_call_p50_ms=0.040\n"), std::string::npos) << text;
    // Report 1's row has zero hook stamps, so posted_to_hook (1200 - 1150 = 50) and hook_to_window
    // (1300 - 1210 = 90) each count report 0 only.
    EXPECT_NE(text.find("hop_posted_to_hook_count=1\nhop_posted_to_hook_p50_ms=0.050\n"), std::string::npos) << text;
    EXPECT_NE(text.find("hop_hook_to_window_count=1\nhop_hook_to_window_p50_ms=0.090\n"), std::string::npos) << text;
    // window_to_read: reads 2 and 4 microseconds after the window's stamps, p50 0.002.
    EXPECT_NE(text.find("hop_window_to_read_count=2\nhop_window_to_read_p50_ms=0.002\n"), std::string::npos) << text;
}

TEST(StampLog, ReadsDeliveredReportsAndRejectsAMalformedLog) {
    WriteStamps stamps;
    // Report 1 has no line, so it counts as not delivered; the vectors run up to the highest
    // report listed.
    ASSERT_TRUE(ParseStampLog("frequency 10000000\n0 100\n2 300\n", stamps));
    EXPECT_EQ(stamps.frequency, 10000000);
    EXPECT_EQ(stamps.delivered, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(stamps.written[2], 300);
    // Refused: an empty log, a zero frequency, a first line other than the frequency, a stamp that
    // is not a number, and a report with no stamp.
    for (const char* bad : {"", "frequency 0\n", "counter 5\n0 1\n", "frequency 100\n0 x\n", "frequency 100\n0\n"}) {
        WriteStamps ignored;
        EXPECT_FALSE(ParseStampLog(bad, ignored)) << bad;
    }
}

// A short stroke watched perfectly, each effect 100 us after its report was written (packets read 50 us
// later).
class Findings : public ::testing::Test {
  protected:
    // Forty reports at 5 ms; at ten million ticks a second, written stamps 50000 ticks apart are
    // the same 5 ms.
    void SetUp() override {
        steps_ = Parse(MakeStrokeScript({40, 5}));
        stamps_.frequency = 10000000;
        for (uint32_t i = 0; i < 40; ++i) {
            stamps_.delivered.push_back(true);
            stamps_.written.push_back(int64_t{50000} * i);
        }
        Observe();
    }
    // Builds perfect observations from the expected effects: each pointer arrival and packet 1000
    // ticks (100 us) after its report's write, each packet read at 1500 ticks (150 us). Tests that
    // change stamps_ or steps_ call it again, because the expectations depend on which reports
    // were delivered.
    void Observe() {
        const ExpectedEffects effects = ExpectEffects(steps_, WholeTabletWithContext(), &stamps_.delivered);
        seen_ = ProbeObservations{};
        seen_.cursorX = seen_.cursorY = 1;
        seen_.wintab = true;
        uint32_t unobservable = 0;
        for (const Expected& e : PointerExpectations(effects, seen_.screen, 1, 1, unobservable))
            seen_.pointer.push_back({e.kind, e.x, e.y, stamps_.written[e.report] + 1000, 0});
        for (const Expected& e : PacketExpectations(effects))
            seen_.packets.push_back(
                {e.kind, e.x, e.y, stamps_.written[e.report] + 1000, stamps_.written[e.report] + 1500});
    }
    // Analyses with the same steps and setup that produced the observations, so only a test's
    // edits to seen_ or stamps_ move the findings.
    std::string Summary() const {
        return FormatFindings(Analyse(steps_, WholeTabletWithContext(), stamps_, seen_), stamps_);
    }

    std::vector<pz::ScriptStep> steps_;
    WriteStamps stamps_;
    ProbeObservations seen_;
};

// 39 reports in range and the out-of-range report, whose packet tells the client of the leave. The tip
// goes down and up once: those two reports each move the pointer and then press or lift.
TEST_F(Findings, EveryChangedSampleAnsweredWithItsLatency) {
    // 39 moves plus the press and the lift make 41 pointer events; each effect's 100 us gives p50
    // and max 0.100, and packets read 50 us later give 0.150.
    const std::string summary = Summary();
    for (const char* line :
         {"reports=40\n", "reports_sent=40\n", "changed_samples=40\n", "changed_samples_unanswered=0\n",
          "pointer_events=41\n", "pointer_missing=0\n", "pointer_p50_ms=0.100\n", "pointer_max_ms=0.100\n",
          "wintab=1\n", "packet_missing=0\n", "packet_extra=0\n", "packet_unread=0\n", "packet_p99_ms=0.100\n",
          "packet_read_p99_ms=0.150\n"})
        EXPECT_NE(summary.find(line), std::string::npos) << line << " in\n" << summary;
}

TEST_F(Findings, ALostPacketLeavesItsSampleUnanswered) {
    // Dropping one observed packet leaves one expected packet unpaired and its sample unanswered;
    // the pointer side is untouched.
    seen_.packets.erase(seen_.packets.begin() + 17);
    const std::string summary = Summary();
    EXPECT_NE(summary.find("changed_samples_unanswered=1\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("packet_missing=1\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("pointer_missing=0\n"), std::string::npos) << summary;
}

// A report played while the device was unplugged never reached the service: the later samples are
// smoothed without it.
TEST_F(Findings, AReportNeverSentIsNotExpectedToCauseAnything) {
    // Observe runs again so that the observations, like the expectations, leave out report 20's
    // effects; nothing is then unanswered.
    stamps_.delivered[20] = false;
    Observe();
    const std::string summary = Summary();
    EXPECT_NE(summary.find("reports_sent=39\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("changed_samples=39\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("changed_samples_unanswered=0\n"), std::string::npos) << summary;
}

TEST_F(Findings, WithoutTheHookOnlyThePacketsArePairedAndSummed) {
    // With the pointer unwatched the summary writes pointer=0 and no pointer_missing line, and the
    // packets alone still answer every sample.
    seen_.pointerWatched = false;
    seen_.pointer.clear();
    const std::string summary = Summary();
    EXPECT_NE(summary.find("pointer=0\n"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("pointer_missing"), std::string::npos) << summary;
    EXPECT_NE(summary.find("changed_samples_unanswered=0\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("packet_p99_ms=0.100\n"), std::string::npos) << summary;
}

// The pen turned to its eraser: the pipeline pauses 250 ms, and the reports written meanwhile wait in the
// device. Their effects arrive late, but the pause is the flip rule's, not latency.
TEST_F(Findings, ReportsHeldByTheFlipPauseAreLeftOutOfTheLatencies) {
    std::string script;
    for (int i = 0; i < 20; ++i) script += "02 90 " + std::to_string(10 + i) + " 10 00 10 00 00\n";
    for (int i = 0; i < 80; ++i) script += "02 b0 " + std::to_string(10 + i % 80) + " 11 00 10 00 00\n";
    script += "02 00 00 00 00 00 00 00\n";
    steps_ = Parse(script);
    const ExpectedEffects effects = ExpectEffects(steps_, WholeTabletWithContext());
    // 101 lines: 20, then 80, then the out-of-range report.
    ASSERT_EQ(effects.heldByPause.size(), 101u);
    EXPECT_FALSE(effects.heldByPause[19]);
    // Report 20 is the first of the second group, the flip; counting 5 ms a report, 250 / 5 = 50
    // reports fall in the pause, so report 69 is still held and report 71 no longer is.
    EXPECT_TRUE(effects.heldByPause[20]) << "the flip itself";
    EXPECT_TRUE(effects.heldByPause[20 + 250 / 5 - 1]) << "written during the pause";
    EXPECT_FALSE(effects.heldByPause[20 + 250 / 5 + 1]) << "written after it";
    // Fresh stamps for the 101 lines, again 5 ms apart.
    stamps_ = WriteStamps{};
    stamps_.frequency = 10000000;
    for (uint32_t i = 0; i < 101; ++i) {
        stamps_.delivered.push_back(true);
        stamps_.written.push_back(int64_t{50000} * i);
    }
    Observe();
    // Delays the pointer arrivals of the held run starting at report 20 by 2500000 ticks, 250 ms
    // at ten million ticks a second; the inner loop stops at the first report not held.
    for (Arrival& a : seen_.pointer)
        for (uint32_t r = 20; r < 101 && effects.heldByPause[r]; ++r)
            if (a.stamp == stamps_.written[r] + 1000) a.stamp += 2500000;  // 250 ms late
    const std::string summary = Summary();
    uint32_t held = 0;
    for (bool h : effects.heldByPause) held += h ? 1 : 0;
    // Every held report is counted, and none of their late arrivals reaches pointer_max_ms, which
    // stays at 0.100.
    EXPECT_NE(summary.find("reports_held_by_pause=" + std::to_string(held) + "\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("pointer_max_ms=0.100\n"), std::string::npos) << summary;
}

TEST(ProbeOptions, WatchesThePointerOrThePacketsOrBoth) {
    ProbeOptions options;
    std::string error;
    // --no-pointer turns off only the pointer; Wintab stays on by default, and turning both off is
    // refused.
    ASSERT_TRUE(ParseProbeOptions({"--script", "s", "--stamps", "t", "--no-pointer"}, options, error)) << error;
    EXPECT_FALSE(options.pointer);
    EXPECT_TRUE(options.wintab);
    ProbeOptions neither;
    EXPECT_FALSE(ParseProbeOptions({"--script", "s", "--stamps", "t", "--no-pointer", "--no-wintab"}, neither, error));
}

TEST(ProbeOptions, NeedsTheScriptAndTheStampsUnlessItWritesTheStroke) {
    ProbeOptions options;
    std::string error;
    // A script without stamps, or no options at all, is refused; --duration with --summary needs
    // neither.
    EXPECT_FALSE(ParseProbeOptions({"--script", "s.txt"}, options, error));
    EXPECT_FALSE(ParseProbeOptions({}, options, error));
    ProbeOptions counting;
    ASSERT_TRUE(ParseProbeOptions({"--duration", "5000", "--summary", "C:\\probe.txt"}, counting, error)) << error;
    EXPECT_EQ(counting.durationMs, 5000u);
    EXPECT_EQ(counting.summaryPath, "C:\\probe.txt");
    // --product takes hexadecimal, 0x8001 here.
    ASSERT_TRUE(ParseProbeOptions({"--script", "s.txt", "--stamps", "t.log", "--product", "0x8001", "--no-wintab"},
                                  options, error))
        << error;
    EXPECT_EQ(options.productId, 0x8001);
    EXPECT_FALSE(options.wintab);
    ProbeOptions stroke;
    ASSERT_TRUE(
        ParseProbeOptions({"--write-stroke", "s.txt", "--reports", "100", "--interval-ms", "1"}, stroke, error));
    EXPECT_EQ(stroke.strokeReports, 100u);
    EXPECT_EQ(stroke.strokeIntervalMs, 1u);
    // Each refused: zero reports, a product above 0xFFFF, a negative timeout, a speed of 3, and
    // --write-stroke with no path.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"--write-stroke", "s", "--reports", "0"},
                                               {"--write-stroke", "s", "--product", "0x10000"},
                                               {"--write-stroke", "s", "--timeout-ms", "-1"},
                                               {"--write-stroke", "s", "--speed", "3"},
                                               {"--write-stroke"}}) {
        ProbeOptions ignored;
        // bad[2 % bad.size()] names the option under test, or the lone --write-stroke when the
        // vector has one element.
        EXPECT_FALSE(ParseProbeOptions(bad, ignored, error)) << bad[2 % bad.size()];
    }
}

}  // namespace
}  // namespace pzbench
