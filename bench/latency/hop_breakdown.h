// Where each paired packet's time went, from the hop stamps of an instrumented build (hop_stamps.h):
// the time between successive hops, from the report's write to the packet read by the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "hop_stamps.h"
#include "latency_report.h"

namespace pzbench {

// The stamps of a packet serial number, kHopCount of them; a zero stamp was not written.
using HopRow = std::function<const int64_t*(uint32_t serial)>;

// "hop_NAME_p50_ms", "_p90_ms", "_p99_ms" lines for each hop, over the pairs that count for the latency
// (write stamp present, not held by a pause) and have both stamps of that hop.
std::string FormatHops(const std::vector<Pair>& pairs, const WriteStamps& stamps, const std::vector<bool>& heldByPause,
                       const HopRow& row);

}  // namespace pzbench
