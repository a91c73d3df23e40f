// The pen reports a simulated tablet sends, written the way the tablets lay them out: the one encoder of
// report bytes for tests, benchmarks and demos, and the script line that carries a report to simhid.exe
// or the replay tool.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pz {

// Status bytes: the high half says which pen end is in range (0x9 tip, 0xB eraser), the low half which
// buttons are down (1 tip, 2 side); 0 is the report a tablet sends when the pen leaves.
constexpr uint8_t kPenLeft = 0x00;
constexpr uint8_t kPenHover = 0x90;
constexpr uint8_t kPenTip = 0x91;
constexpr uint8_t kPenSide = 0x92;
constexpr uint8_t kEraserHover = 0xB0;
constexpr uint8_t kEraserDown = 0xB1;

// Tilt of 10-byte reports: X in six bits and Y in seven, with the pen upright at the middle of each.
constexpr uint8_t kUprightTiltX = 32;
constexpr uint8_t kUprightTiltY = 64;

constexpr uint8_t kPenReportId = 0x02;

struct PenSample {
    uint8_t status = kPenLeft;
    unsigned x = 0;         // 0..0xFFFF
    unsigned y = 0;         // 0..0xFFFF
    unsigned pressure = 0;  // 0..1023
    uint8_t tiltX = kUprightTiltX;
    uint8_t tiltY = kUprightTiltY;
};

// The report of a tablet with `length`-byte reports. 10 bytes: X and Y high byte first, pressure's top
// eight bits, then its low two above tilt X, tilt Y, a spare byte. Any other length: the 8-byte layout,
// X, Y and pressure low byte first, no tilt.
std::vector<uint8_t> WritePenReport(unsigned length, const PenSample& sample);

// One script line: the bytes in hexadecimal, after "+N " when the report follows the previous line by
// `delayMs` other than the scripts' default.
std::string ScriptLine(const std::vector<uint8_t>& report, int delayMs = -1);

}  // namespace pz
