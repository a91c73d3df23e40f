// Turns the pen's buttons and position into pointer events: the tip is the left button, the side
// button the right button, movement in range moves the pointer. Releases follow what was injected, not
// what the pen reports: every press gets exactly one release, and nothing is released that was never
// pressed.
#pragma once

#include <cstdint>

#include "mouse_event_flags.h"
#include "platform_port.h"
#include "tablet_mapping.h"

namespace ktpen {

// Every pointer event made from a sample carries the sample's position with the move flag: the system
// reads no coordinates from a press or release without it, and would press where the pointer last was.
constexpr uint32_t AtSamplePosition(uint32_t action) {
    return pz::kMouseAbsolute | pz::kMouseVirtualDesk | pz::kMouseMove | action;
}
constexpr uint32_t kMove = AtSamplePosition(0);
constexpr uint32_t kLeftDown = AtSamplePosition(pz::kMouseLeftDown);
constexpr uint32_t kLeftUp = AtSamplePosition(pz::kMouseLeftUp);
constexpr uint32_t kRightDown = AtSamplePosition(pz::kMouseRightDown);
constexpr uint32_t kRightUp = AtSamplePosition(pz::kMouseRightUp);
// The releases after the reports stopped, through the system's mouse_event: no sample to place them at.
constexpr uint32_t kWatchdogLeftUp = pz::kMouseVirtualDesk | pz::kMouseLeftUp;
constexpr uint32_t kRightUpAfterLoss = pz::kMouseVirtualDesk | pz::kMouseRightUp;

class PointerInjector {
  public:
    // One sample in range with buttons b (previous p). `area` nullptr means the whole tablet. With
    // `moveSystemCursor` false (a Wintab context holds the pointer) no event is sent, and a held button is
    // released. Returns whether the position lies inside the area.
    bool MapAndInject(const pz::ActiveArea* area, uint16_t x, uint16_t y, uint8_t b, uint8_t p, bool moveSystemCursor,
                      const LastSentState& state, PlatformPort& port);
    // The pen left the range, or a Wintab context took the pointer: releases what is held where the
    // pointer last was.
    void ReleaseHeld(const LastSentState& state, PlatformPort& port);
    // The reports stopped or the tablet is gone: releases what is held with the system's mouse_event.
    void ReleaseWithSystemEvents(PlatformPort& port);

    bool LeftButtonDown() const { return leftDown_; }
    bool RightButtonDown() const { return rightDown_; }

  private:
    void Inject(const pz::DesktopPoint& point, uint8_t b, uint8_t p, const LastSentState& state, PlatformPort& port);
    void ReleaseOutsideArea(const pz::ActiveArea& area, uint16_t x, uint16_t y, uint8_t b, uint8_t p,
                            const LastSentState& state, PlatformPort& port);
    void Send(uint32_t flags, const pz::DesktopPoint& point, const LastSentState& state, PlatformPort& port);

    bool leftDown_ = false;         // a left press was sent and not yet released
    bool rightDown_ = false;        // the same for the right button
    pz::DesktopPoint lastPoint_{};  // where the last absolute event put the pointer
};

}  // namespace ktpen
