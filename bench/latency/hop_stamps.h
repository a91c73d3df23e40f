// Where a Wintab packet's time goes between the tablet's report and the drawing program: with the bench-only
// build switch PZ_HOP_STAMPS, the service and Wintab32.dll write the performance counter at each hop into
// a block that latency_probe creates and reads, one row per packet serial number. Without the switch every
// call here is empty and the block is never opened.
#pragma once

#include <cstdint>

#ifdef PZ_HOP_STAMPS
#include <windows.h>
#endif

namespace pzhops {

enum Hop : uint32_t {
    kReadDone,    // the service's reader has the report
    kPosting,     // the packet is queued, WT_PACKET about to be posted
    kPosted,      // PostMessage returned
    kTaken,       // the library's message hook has the service's message on the program's thread
    kHandedOver,  // the library has made the program's message of it
    kHopCount
};

constexpr uint32_t kRows = 1u << 15;
constexpr char kBlockName[] = "PzLatencyHopStamps";

struct HopBlock {
    int64_t at[kRows][kHopCount];
};

#ifdef PZ_HOP_STAMPS

// Opened once, at the first stamp: the probe creates the block before it opens its context.
inline HopBlock* Block() {
    static HopBlock* const block = [] {
        HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, kBlockName);
        return mapping != nullptr ? static_cast<HopBlock*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0))
                                  : nullptr;
    }();
    return block;
}

inline int64_t Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

inline void Stamp(Hop hop, uint32_t serial, int64_t at) {
    if (HopBlock* block = Block()) block->at[serial % kRows][hop] = at;
}

// The reader's stamp of the report being processed, for the packets it makes (reader thread only).
inline int64_t& LastReportRead() {
    static int64_t at = 0;
    return at;
}
inline void MarkReportRead() {
    LastReportRead() = Now();
}
inline int64_t ReportRead() {
    return LastReportRead();
}

#else

inline int64_t Now() {
    return 0;
}
inline void Stamp(Hop, uint32_t, int64_t) {}
inline void MarkReportRead() {}
inline int64_t ReportRead() {
    return 0;
}

#endif

}  // namespace pzhops
