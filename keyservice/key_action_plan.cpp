/*
 * Turns one key's KeyAction and the key's direction into an ordered list of steps without carrying
 * any of them out. An action whose first three bytes are 0xFF names a mouse button, a launch or a
 * notification by its fourth byte. Any other action lists up to three virtual-key codes.
 */
#include "key_action_plan.h"

#include "mouse_event_flags.h"

namespace ktkey {
namespace {

ActionStep Mouse(uint32_t flags) {
    ActionStep step;
    step.kind = ActionStepKind::kMouse;
    step.mouseFlags = flags;
    return step;
}

ActionStep Only(ActionStepKind kind) {
    ActionStep step;
    step.kind = kind;
    return step;
}

std::vector<ActionStep> PlanActionCode(uint8_t code, KeyMode mode) {
    const bool press = mode == KeyMode::kPress;
    switch (code) {
        // A mouse button follows the key: it goes down on press and up on release.
        case pz::kActionMiddleButton:
            return {Mouse(press ? pz::kMouseMiddleDown : pz::kMouseMiddleUp)};
        case pz::kActionLeftButton:
            return {Mouse(press ? pz::kMouseLeftDown : pz::kMouseLeftUp)};
        case pz::kActionRightButton:
            return {Mouse(press ? pz::kMouseRightDown : pz::kMouseRightUp)};
        case pz::kActionLaunch:
            // The program is launched once, on release; a press yields no step.
            if (press) return {};
            return {Only(ActionStepKind::kLaunch)};
        case pz::kActionNotifyWindow:
            return {Only(ActionStepKind::kNotify)};  // on press and on release alike
        default:
            return {};
    }
}

}  // namespace

bool IsActionCode(const pz::KeyAction& action) {
    return action.Bytes[0] == 0xFF && action.Bytes[1] == 0xFF && action.Bytes[2] == 0xFF;
}

std::vector<ActionStep> PlanKeyAction(const pz::KeyAction& action, KeyMode mode) {
    if (IsActionCode(action)) return PlanActionCode(action.Bytes[3], mode);
    std::vector<ActionStep> steps;
    // One step is reused for every byte: its kind stays kKey and only virtualKey changes.
    ActionStep step;
    if (mode == KeyMode::kPress) {
        // Pressed in order up to the first empty byte.
        for (int i = 0; i < 3 && action.Bytes[i] != 0; ++i) {
            step.virtualKey = action.Bytes[i];
            steps.push_back(step);
        }
    } else {
        // Released in reverse, every nonzero byte.
        step.keyUp = true;
        // For bytes {A, B, 0}, a press gives A then B, and the release lets B go before A.
        for (int i = 2; i >= 0; --i) {
            if (action.Bytes[i] == 0) continue;
            step.virtualKey = action.Bytes[i];
            steps.push_back(step);
        }
    }
    return steps;
}

}  // namespace ktkey
