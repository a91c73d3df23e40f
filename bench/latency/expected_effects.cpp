#include "expected_effects.h"

namespace pzbench {
namespace {

constexpr uint32_t kMouseMove = 0x0001, kLeftDown = 0x0002, kLeftUp = 0x0004, kRightDown = 0x0008;

}  // namespace

PointerAction ActionOfFlags(uint32_t flags) {
    if (flags & kLeftDown) return PointerAction::LeftDown;
    if (flags & kLeftUp) return PointerAction::LeftUp;
    if (flags & kRightDown) return PointerAction::RightDown;
    if (flags & kMouseMove) return PointerAction::Move;
    return PointerAction::RightUp;
}

ExpectedEffects ExpectEffects(const std::vector<pz::ScriptStep>& steps, const PipelineSetup& setup,
                              const std::vector<bool>* delivered) {
    pzrig::ScriptedPipeline pipeline(setup);
    pipeline.Play(steps, delivered);
    ExpectedEffects expected;
    std::vector<uint32_t> written;  // each report's time in the script
    uint32_t scheduled = 0;
    for (const pz::ScriptStep& step : steps) {
        scheduled += step.delayMs;
        if (step.kind == pz::ScriptStepKind::Report) written.push_back(scheduled);
    }
    expected.reports = static_cast<uint32_t>(written.size());
    expected.heldByPause.assign(written.size(), false);
    // The watchdog's own release and the posted messages are no report's effects.
    for (const pzrig::Effect& e : pipeline.Effects()) {
        // An effect later than its report's time: the pipeline paused before it was done.
        if (e.report < written.size() && e.t > written[e.report]) expected.heldByPause[e.report] = true;
        if (e.kind == pzrig::Effect::Kind::Pointer)
            expected.pointer.push_back({e.report, ActionOfFlags(e.flags), e.dx, e.dy});
        if (e.kind == pzrig::Effect::Kind::Packet)
            expected.packets.push_back({e.report, e.packet.pkX, e.packet.pkY, e.packet.pkButtons});
    }
    return expected;
}

}  // namespace pzbench
