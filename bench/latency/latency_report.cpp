/*
 * Turns a script's expected effects and the probe's observations into the key=value summary.
 * Analyse builds pointer expectations in pixels, leaving out moves onto the pixel the pointer
 * already stands on, and packet expectations, then aligns each path against its arrivals with
 * Align. FormatFindings reports the counts, the union of missing reports from both paths, and
 * nearest-rank latency percentiles. The latencies are measured from simhid's write stamps, so
 * ParseStampLog must fill WriteStamps first: Analyse and Latencies both index it by report number.
 */
#include "latency_report.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

namespace pzbench {
namespace {

// This cap on a report number in the stamp log bounds how far ParseStampLog's resize can grow the
// vectors.
constexpr uint64_t kMaxStampedReports = 1u << 24;

// Only a move carries a position. Other actions get x = y = 0 and anyPosition, so Align matches
// them by kind alone.
Expected PointerExpected(const ExpectedPointer& p, const ScreenGeometry& screen) {
    const bool move = p.action == PointerAction::Move;
    return {p.report, static_cast<uint32_t>(p.action), move ? PixelX(p.dx, screen) : 0, move ? PixelY(p.dy, screen) : 0,
            !move};
}

// Latencies of the pairs whose report has a write stamp and was not held by a pause of the pipeline, in
// microseconds; `read` picks the second stamp.
std::vector<double> Latencies(const std::vector<Pair>& pairs, const WriteStamps& stamps,
                              const std::vector<bool>& heldByPause, bool read) {
    std::vector<double> values;
    values.reserve(pairs.size());
    for (const Pair& pair : pairs) {
        // Skipped: reports beyond the log or never delivered, which have no write stamp to measure
        // from, and reports held by a pause.
        if (pair.report >= stamps.delivered.size() || !stamps.delivered[pair.report]) continue;
        if (pair.report < heldByPause.size() && heldByPause[pair.report]) continue;
        const int64_t ticks = (read ? pair.read : pair.stamp) - stamps.written[pair.report];
        // Counter ticks become microseconds: with a frequency of 10,000,000, a difference of
        // 25,000 ticks gives 2500 µs.
        values.push_back(static_cast<double>(ticks) * 1e6 / static_cast<double>(stamps.frequency));
    }
    return values;
}

// Milliseconds with three decimals: the microsecond is the resolution that matters here.
void AddPercentiles(std::ostringstream& out, const char* prefix, const Percentiles& p) {
    char text[160];
    // Values are held in microseconds and divided by 1000 for printing, so 2500 prints as 2.500.
    std::snprintf(text, sizeof text, "%s_p50_ms=%.3f\n%s_p99_ms=%.3f\n%s_max_ms=%.3f\n", prefix, p.p50 / 1000, prefix,
                  p.p99 / 1000, prefix, p.max / 1000);
    out << text;
}

void AddPath(std::ostringstream& out, const char* name, const char* arrivals, const PathFindings& path) {
    out << name << "_expected=" << path.expected << "\n"
        << arrivals << "=" << path.arrived << "\n"
        << name << "_missing=" << path.alignment.missingReports.size() << "\n"
        << name << "_extra=" << path.alignment.extra << "\n";
}

}  // namespace

bool ParseStampLog(const std::string& text, WriteStamps& stamps) {
    std::istringstream in(text);
    std::string line, word, rest;
    if (!std::getline(in, line)) return false;
    std::istringstream header(line);
    // The first line must be exactly "frequency N" with N positive; any trailing word rejects the
    // log.
    if (!(header >> word >> stamps.frequency) || word != "frequency" || stamps.frequency <= 0 || header >> rest)
        return false;
    while (std::getline(in, line)) {
        std::istringstream entry(line);
        uint64_t report = 0;
        int64_t counter = 0;
        // Each further line is "report counter" and nothing more. A repeated report number
        // overwrites its earlier counter.
        if (!(entry >> report >> counter) || entry >> rest || report >= kMaxStampedReports) return false;
        // Both vectors grow together and stay the same length; reports never listed stay
        // undelivered with counter 0.
        if (report >= stamps.written.size()) {
            stamps.written.resize(report + 1, 0);
            stamps.delivered.resize(report + 1, false);
        }
        stamps.written[report] = counter;
        stamps.delivered[report] = true;
    }
    return true;
}

int32_t PixelX(int32_t dx, const ScreenGeometry& screen) {
    // Maps an absolute coordinate in 0..65535 onto the screen, truncating. On the default
    // 1024-wide screen, dx = 32768 gives left + 512. The product is widened to 64 bits so that dx
    // × width cannot overflow.
    return screen.left + static_cast<int32_t>(int64_t{dx} * screen.width / 65536);
}

int32_t PixelY(int32_t dy, const ScreenGeometry& screen) {
    return screen.top + static_cast<int32_t>(int64_t{dy} * screen.height / 65536);
}

std::vector<Expected> PointerExpectations(const ExpectedEffects& effects, const ScreenGeometry& screen, int32_t cursorX,
                                          int32_t cursorY, uint32_t& unobservable) {
    std::vector<Expected> expected;
    unobservable = 0;
    for (const ExpectedPointer& p : effects.pointer) {
        const Expected e = PointerExpected(p, screen);
        if (!e.anyPosition) {
            // A move onto the pixel the pointer already occupies is counted as unobservable and
            // dropped, and the tracked cursor does not change.
            if (e.x == cursorX && e.y == cursorY) {
                ++unobservable;
                continue;
            }
            // Only kept moves update the tracked position; button events leave it as it is.
            cursorX = e.x;
            cursorY = e.y;
        }
        expected.push_back(e);
    }
    return expected;
}

std::vector<Expected> PacketExpectations(const ExpectedEffects& effects) {
    std::vector<Expected> expected;
    expected.reserve(effects.packets.size());
    for (const ExpectedPacket& p : effects.packets) expected.push_back({p.report, p.buttons, p.x, p.y, false});
    return expected;
}

Percentiles Summarize(std::vector<double> values) {
    Percentiles result;
    result.count = values.size();
    if (values.empty()) return result;
    std::sort(values.begin(), values.end());
    const auto rank = [&](double fraction) {
        // Nearest rank takes the ceil(fraction·n)-th smallest value. With 10 values, p50 is the
        // 5th and p99 is ceil(9.9) = the 10th.
        const size_t n = static_cast<size_t>(std::ceil(fraction * values.size()));
        return values[std::max<size_t>(n, 1) - 1];
    };
    result.p50 = rank(0.50);
    result.p99 = rank(0.99);
    result.max = values.back();
    return result;
}

ProbeFindings Analyse(const std::vector<pz::ScriptStep>& steps, const PipelineSetup& setup, const WriteStamps& stamps,
                      const ProbeObservations& seen) {
    const ExpectedEffects effects = ExpectEffects(steps, setup, &stamps.delivered);
    ProbeFindings findings;
    findings.reports = effects.reports;
    findings.delivered = static_cast<uint32_t>(std::count(stamps.delivered.begin(), stamps.delivered.end(), true));
    // A report counts once as a changed sample, however many pointer events and packets it must
    // cause.
    std::set<uint32_t> changed;
    for (const ExpectedPointer& p : effects.pointer) changed.insert(p.report);
    for (const ExpectedPacket& p : effects.packets) changed.insert(p.report);
    findings.changedSamples = static_cast<uint32_t>(changed.size());
    findings.heldByPause = effects.heldByPause;
    findings.reportsHeldByPause =
        static_cast<uint32_t>(std::count(effects.heldByPause.begin(), effects.heldByPause.end(), true));

    findings.pointerWatched = seen.pointerWatched;
    // A path that was not watched keeps a default PathFindings with no missing reports, so it adds
    // nothing to UnansweredSamples.
    if (seen.pointerWatched) {
        const std::vector<Expected> pointer =
            PointerExpectations(effects, seen.screen, seen.cursorX, seen.cursorY, findings.pointerUnobservable);
        findings.pointer = {pointer.size(), seen.pointer.size(), Align(pointer, seen.pointer, kPixelTolerance)};
    }
    findings.wintab = seen.wintab;
    findings.packetsUnread = seen.packetsUnread;
    if (seen.wintab) {
        const std::vector<Expected> packets = PacketExpectations(effects);
        findings.packets = {packets.size(), seen.packets.size(), Align(packets, seen.packets, kPacketTolerance)};
    }
    return findings;
}

size_t UnansweredSamples(const ProbeFindings& findings) {
    // Takes the union over both paths, so a report missing on both counts once. Packet misses
    // count only when wintab was watched.
    std::set<uint32_t> unanswered(findings.pointer.alignment.missingReports.begin(),
                                  findings.pointer.alignment.missingReports.end());
    if (findings.wintab)
        unanswered.insert(findings.packets.alignment.missingReports.begin(),
                          findings.packets.alignment.missingReports.end());
    return unanswered.size();
}

std::string FormatCounts(size_t pointerEvents, bool wintab, size_t packets, size_t packetsUnread) {
    std::ostringstream out;
    out << "pointer_events=" << pointerEvents << "\n"
        << "wintab=" << (wintab ? 1 : 0) << "\n";
    if (wintab)
        out << "packets=" << packets << "\n"
            << "packet_unread=" << packetsUnread << "\n";
    return out.str();
}

std::string FormatFindings(const ProbeFindings& findings, const WriteStamps& stamps) {
    std::ostringstream out;
    out << "reports=" << findings.reports << "\n"
        << "reports_sent=" << findings.delivered << "\n"
        << "changed_samples=" << findings.changedSamples << "\n"
        << "changed_samples_unanswered=" << UnansweredSamples(findings) << "\n"
        << "reports_held_by_pause=" << findings.reportsHeldByPause << "\n"
        << "pointer=" << (findings.pointerWatched ? 1 : 0) << "\n";
    // Pointer keys appear only when the hook ran, and packet keys only when wintab is set.
    if (findings.pointerWatched) {
        out << "pointer_unobservable=" << findings.pointerUnobservable << "\n";
        AddPath(out, "pointer", "pointer_events", findings.pointer);
        AddPercentiles(out, "pointer",
                       Summarize(Latencies(findings.pointer.alignment.pairs, stamps, findings.heldByPause, false)));
    }
    out << "wintab=" << (findings.wintab ? 1 : 0) << "\n";
    if (findings.wintab) {
        AddPath(out, "packet", "packets", findings.packets);
        out << "packet_unread=" << findings.packetsUnread << "\n";
        const auto& pairs = findings.packets.alignment.pairs;
        AddPercentiles(out, "packet", Summarize(Latencies(pairs, stamps, findings.heldByPause, false)));
        // The same pairs, measured to the second stamp: for packets, when WTPacket read them
        // rather than when WT_PACKET arrived.
        AddPercentiles(out, "packet_read", Summarize(Latencies(pairs, stamps, findings.heldByPause, true)));
    }
    return out.str();
}

}  // namespace pzbench
