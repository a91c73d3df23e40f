/*
 * Encodes pen samples as report bytes in one of the two tablet layouts, and formats a report as a
 * hex script line.
 */
#include "pen_report_writer.h"

#include <cstdio>

namespace pz {

namespace {

uint8_t Low(unsigned value) {
    return static_cast<uint8_t>(value & 0xFF);
}

uint8_t High(unsigned value) {
    return static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<uint8_t> WritePenReport(unsigned length, const PenSample& s) {
    // Pressure 1023 with tilt X 32: byte 6 is 1023>>2 = 0xFF and byte 7 is (3<<6)|32 = 0xE0.
    if (length == 10)
        return {kPenReportId,
                s.status,
                High(s.x),
                Low(s.x),
                High(s.y),
                Low(s.y),
                static_cast<uint8_t>((s.pressure >> 2) & 0xFF),
                static_cast<uint8_t>(((s.pressure & 3) << 6) | (s.tiltX & 0x3F)),
                static_cast<uint8_t>(s.tiltY & 0x7F),
                0};
    // Eight bytes with no tilt. Tilt fields are ignored here.
    return {kPenReportId, s.status, Low(s.x), High(s.x), Low(s.y), High(s.y), Low(s.pressure), High(s.pressure)};
}

std::string ScriptLine(const std::vector<uint8_t>& report, int delayMs) {
    // A negative delay, which is the default, leaves out the "+N " prefix.
    std::string line = delayMs >= 0 ? "+" + std::to_string(delayMs) + " " : "";
    // Room for " ff" and its terminator.
    char hex[4];
    for (size_t i = 0; i < report.size(); ++i) {
        // Only the first byte has no leading space: {0x02, 0x91} with delay 5 gives "+5 02 91\n".
        std::snprintf(hex, sizeof hex, i == 0 ? "%02x" : " %02x", report[i]);
        line += hex;
    }
    return line + "\n";
}

}  // namespace pz
