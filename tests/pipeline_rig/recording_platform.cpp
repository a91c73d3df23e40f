/*
 * Records each platform call and each queued packet as an Effect stamped with the simulated clock
 * and the current report index, appended to one log in call order; OfKind pulls one kind out of
 * that log without changing the order.
 */
#include "recording_platform.h"

namespace pzrig {

// Appends the new effect and returns a reference to it for the caller to fill in; that reference
// is only good until the next append, since emplace_back may reallocate the vector.
Effect& RecordingPlatform::Record(Effect::Kind kind) {
    effects_.emplace_back(kind, now_, report_);
    return effects_.back();
}

void RecordingPlatform::PointerEvent(uint32_t flags, int32_t dx, int32_t dy, const ktpen::LastSentState& state) {
    Effect& e = Record(Effect::Kind::Pointer);
    e.flags = flags;
    e.dx = dx;
    e.dy = dy;
    e.state = state;
}

void RecordingPlatform::SystemMouseEvent(uint32_t flags, int32_t dx, int32_t dy) {
    Effect& e = Record(Effect::Kind::MouseEvent);
    e.flags = flags;
    e.dx = dx;
    e.dy = dy;
}

// The window argument is not recorded, only the target and the message with its two parameters.
void RecordingPlatform::Post(ktpen::PostTarget target, uint32_t, uint32_t message, uint32_t wParam, uint32_t lParam) {
    Effect& e = Record(Effect::Kind::Post);
    e.target = target;
    e.message = message;
    e.wParam = wParam;
    e.lParam = lParam;
}

void RecordingPlatform::OnPacketQueued(uint32_t index, const wintab::PACKET& packet, uint32_t queueLength) {
    Effect& e = Record(Effect::Kind::Packet);
    e.index = index;
    e.packet = packet;
    e.queueLength = queueLength;
}

// Returns copies, so the result stays valid however the recorder's log grows afterwards.
std::vector<Effect> OfKind(const std::vector<Effect>& effects, Effect::Kind kind) {
    std::vector<Effect> out;
    for (const Effect& e : effects)
        if (e.kind == kind) out.push_back(e);
    return out;
}

}  // namespace pzrig
