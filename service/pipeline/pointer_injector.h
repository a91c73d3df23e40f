// Turns the pen's buttons and position into pointer events: the tip is the left button, the side
// button the right button, movement in range moves the pointer.
#pragma once

#include <cstdint>

#include "mouse_event_flags.h"
#include "platform_port.h"
#include "tablet_mapping.h"

namespace ktpen {

// The pointer events the pen sends: positioned ones absolute over the virtual desktop, the right button's
// and the releases after a loss without a position.
constexpr uint32_t kDesktop = pz::kMouseVirtualDesk;
constexpr uint32_t kAbsoluteDesktop = pz::kMouseAbsolute | pz::kMouseVirtualDesk;
constexpr uint32_t kMove = kAbsoluteDesktop | pz::kMouseMove;
constexpr uint32_t kLeftDown = kAbsoluteDesktop | pz::kMouseLeftDown;
constexpr uint32_t kLeftUp = kAbsoluteDesktop | pz::kMouseLeftUp;
constexpr uint32_t kRightDown = kDesktop | pz::kMouseRightDown;
constexpr uint32_t kRightUp = kDesktop | pz::kMouseRightUp;
constexpr uint32_t kRightUpAbsolute = kAbsoluteDesktop | pz::kMouseRightUp;
constexpr uint32_t kWatchdogLeftUp = kDesktop | pz::kMouseLeftUp;
constexpr uint32_t kRightUpAfterLoss = kDesktop | pz::kMouseRightUp;

class PointerInjector {
  public:
    // One sample in range with buttons b (previous p). `area` nullptr means the whole tablet. With
    // `moveSystemCursor` false (a Wintab context holds the pointer) no event is sent. Returns whether
    // the position lies inside the area.
    bool MapAndInject(const pz::ActiveArea* area, uint16_t x, uint16_t y, uint8_t b, uint8_t p, bool moveSystemCursor,
                      const LastSentState& state, PlatformPort& port);
    // The pen left the range: release what the previous report held.
    void ReleaseOnLeave(uint8_t p, const LastSentState& state, PlatformPort& port);

    bool RightButtonDown() const { return rightButtonDown_; }

  private:
    void Inject(const pz::DesktopPoint& point, uint8_t b, uint8_t p, const LastSentState& state, PlatformPort& port);
    void ReleaseOutsideArea(const pz::ActiveArea& area, uint16_t x, uint16_t y, uint8_t b, uint8_t p,
                            const LastSentState& state, PlatformPort& port);

    bool rightButtonDown_ = false;
};

}  // namespace ktpen
