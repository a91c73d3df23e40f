#include "hop_breakdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace pzbench {
namespace {

// The hops in the order a packet takes them: the report's write, the service's stamps, the library's,
// then the program's window procedure and its read of the packet.
constexpr size_t kPoints = pzhops::kHopCount + 3;
constexpr const char* kHopNames[kPoints - 1] = {
    "write_to_reader",  // the pipe, the reader's wake-up
    "reader_to_post",   // the pipeline and the pen-state lock
    "post_call",        // PostMessage to the library's window
    "posted_to_hook",   // the queue, the program's GetMessage, the hook chain's start
    "hook_library",     // the library's work in its hook
    "hook_to_window",   // the rest of the hook chain, GetMessage's return, DispatchMessage
    "window_to_read",   // WTPacket
};

double Rank(std::vector<double>& values, double fraction) {
    const size_t n = static_cast<size_t>(std::ceil(fraction * values.size()));
    return values[std::max<size_t>(n, 1) - 1];
}

}  // namespace

std::string FormatHops(const std::vector<Pair>& pairs, const WriteStamps& stamps, const std::vector<bool>& heldByPause,
                       const HopRow& row) {
    std::vector<std::vector<double>> hops(kPoints - 1);
    for (const Pair& pair : pairs) {
        if (pair.report >= stamps.delivered.size() || !stamps.delivered[pair.report]) continue;
        if (pair.report < heldByPause.size() && heldByPause[pair.report]) continue;
        const int64_t* service = row(pair.serial);
        if (service == nullptr) continue;
        int64_t points[kPoints] = {stamps.written[pair.report]};
        std::copy(service, service + pzhops::kHopCount, points + 1);
        points[kPoints - 2] = pair.stamp;
        points[kPoints - 1] = pair.read;
        for (size_t i = 0; i + 1 < kPoints; ++i) {
            if (points[i] == 0 || points[i + 1] == 0) continue;
            hops[i].push_back(static_cast<double>(points[i + 1] - points[i]) * 1e3 /
                              static_cast<double>(stamps.frequency));
        }
    }
    std::ostringstream out;
    for (size_t i = 0; i < hops.size(); ++i) {
        if (hops[i].empty()) continue;
        std::sort(hops[i].begin(), hops[i].end());
        char text[200];
        std::snprintf(text, sizeof text,
                      "hop_%s_count=%zu\nhop_%s_p50_ms=%.3f\nhop_%s_p90_ms=%.3f\nhop_%s_p99_ms=%.3f\n", kHopNames[i],
                      hops[i].size(), kHopNames[i], Rank(hops[i], 0.5), kHopNames[i], Rank(hops[i], 0.9), kHopNames[i],
                      Rank(hops[i], 0.99));
        out << text;
    }
    return out.str();
}

}  // namespace pzbench
