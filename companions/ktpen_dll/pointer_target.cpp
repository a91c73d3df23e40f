/*
 * Adjusts one pointer event from the settings record before it is injected: right-button flags are
 * removed when the right key is disabled, and absolute moves are mapped into the chosen screen
 * area.
 */
#include "pointer_target.h"

#include "mouse_event_flags.h"
#include "tablet_mapping.h"

namespace ktpen {
namespace {
constexpr uint32_t kRightButtonFlags = pz::kMouseRightDown | pz::kMouseRightUp;
constexpr uint32_t kPlacementFlags = pz::kMouseVirtualDesk | pz::kMouseAbsolute;  // no action by themselves
constexpr uint32_t kAbsoluteMove = pz::kMouseAbsolute | pz::kMouseMove;
}  // namespace

bool ApplyPointerTarget(const pz::SettingsRecord* settings, PointerEvent& event) {
    // With no settings record the event passes through unchanged.
    if (settings == nullptr) return true;
    if (settings->DisableRightKey == 1) {
        event.flags &= ~kRightButtonFlags;
        // If only placement flags remain, the event would do nothing, so it is dropped; a right
        // click on its own therefore returns false.
        if ((event.flags & ~kPlacementFlags) == 0) return false;
    }
    const int32_t* screenArea = pz::ChosenScreenArea(settings->Mapping);
    if ((event.flags & kAbsoluteMove) == kAbsoluteMove && screenArea != nullptr) {
        const pz::DesktopPoint point = pz::MapIntoScreenArea(screenArea, {event.dx, event.dy});
        event.dx = point.dx;
        event.dy = point.dy;
    }
    return true;
}

}  // namespace ktpen
