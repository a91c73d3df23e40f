// What a report script must produce at the service's outputs: every pointer event and every Wintab
// packet, each tagged with the report that caused it. The script runs through the same pen pipeline the
// service runs, with the service's settings, tablet and the client's context.
#pragma once

#include <cstdint>
#include <vector>

#include "report_script.h"
#include "scripted_pipeline.h"

namespace pzbench {

// The settings, the tablet and the client's context the script runs with.
using PipelineSetup = pzrig::PipelineSetup;

// The pointer event flags of mouse_eventEx, as button and move actions.
enum class PointerAction : uint8_t { Move, LeftDown, LeftUp, RightDown, RightUp };

struct ExpectedPointer {
    uint32_t report;  // index among the script's report lines, from 0
    PointerAction action;
    int32_t dx, dy;  // 0..65535 over the virtual desktop; meaningful for moves
};

struct ExpectedPacket {
    uint32_t report;
    int32_t x, y;  // in the context's output coordinates
    uint32_t buttons;
};

struct ExpectedEffects {
    uint32_t reports = 0;  // report lines in the script
    std::vector<ExpectedPointer> pointer;
    std::vector<ExpectedPacket> packets;
    // Per report line: whether the service reads it late because the pipeline itself paused before it
    // (the 250 ms of a pen-end flip, in which the reports behind it wait in the device). Their latency
    // is the pause, not the suite's.
    std::vector<bool> heldByPause;
};

// `delivered`, when given, tells for each report line whether the device sent it (a report played while
// the device was unplugged never reaches the service); the others are counted but not processed.
ExpectedEffects ExpectEffects(const std::vector<pz::ScriptStep>& steps, const PipelineSetup& setup,
                              const std::vector<bool>* delivered = nullptr);

// The action of a mouse_eventEx flag value.
PointerAction ActionOfFlags(uint32_t flags);

}  // namespace pzbench
