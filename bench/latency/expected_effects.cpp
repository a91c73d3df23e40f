#include "expected_effects.h"

#include "mouse_event_flags.h"

namespace pzbench {

PointerAction ActionOfFlags(uint32_t flags) {
    if (flags & pz::kMouseLeftDown) return PointerAction::LeftDown;
    if (flags & pz::kMouseLeftUp) return PointerAction::LeftUp;
    if (flags & pz::kMouseRightDown) return PointerAction::RightDown;
    if (flags & pz::kMouseRightUp) return PointerAction::RightUp;
    return PointerAction::Move;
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
        if (e.kind == pzrig::Effect::Kind::Pointer) {
            const PointerAction action = ActionOfFlags(e.flags);
            // A press or release placed at its sample: the system moves the pointer there first.
            if (action != PointerAction::Move && (e.flags & pz::kMouseMove))
                expected.pointer.push_back({e.report, PointerAction::Move, e.dx, e.dy});
            expected.pointer.push_back({e.report, action, e.dx, e.dy});
        }
        if (e.kind == pzrig::Effect::Kind::Packet)
            expected.packets.push_back({e.report, e.packet.pkX, e.packet.pkY, e.packet.pkButtons});
    }
    return expected;
}

}  // namespace pzbench
