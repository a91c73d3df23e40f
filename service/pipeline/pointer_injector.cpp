#include "pointer_injector.h"

#include "mouse_event_flags.h"
#include "report_record.h"

namespace ktpen {
bool PointerInjector::MapAndInject(const pz::ActiveArea* area, uint16_t x, uint16_t y, uint8_t b, uint8_t p,
                                   bool moveSystemCursor, const LastSentState& state, PlatformPort& port) {
    pz::DesktopPoint point;
    const bool inside = pz::MapToDesktop(area, x, y, point);
    if (!moveSystemCursor) {
        // The drawing program takes its input from Wintab now: a press it would never see released is let go.
        ReleaseHeld(state, port);
        return inside;
    }
    if (!inside) {
        if (area != nullptr) ReleaseOutsideArea(*area, x, y, b, p, state, port);
        return false;
    }
    Inject(point, b, p, state, port);
    return true;
}

// The rules look at the pen's buttons; a press or release is sent only where it keeps the injected state
// whole, and a sample whose release has nothing to release moves the pointer instead.
void PointerInjector::Inject(const pz::DesktopPoint& point, uint8_t b, uint8_t p, const LastSentState& state,
                             PlatformPort& port) {
    if (b == kTipButton && p != kTipButton) {
        if (rightDown_) Send(kRightUp, point, state, port);
        Send(leftDown_ ? kMove : kLeftDown, point, state, port);
    } else if (b != kTipButton && p == kTipButton) {
        Send(leftDown_ ? kLeftUp : kMove, point, state, port);
    } else if (b == kSideButton && p != kSideButton) {
        Send(rightDown_ ? kMove : kRightDown, point, state, port);
    } else if (b != kSideButton && p == kSideButton) {
        Send(rightDown_ ? kRightUp : kMove, point, state, port);
    } else {
        Send(kMove, point, state, port);
    }
}

// A button let go while the pen is beyond the active area is released at the area's edge; otherwise it
// would stay held, and the next movement inside the area would drag.
void PointerInjector::ReleaseOutsideArea(const pz::ActiveArea& area, uint16_t x, uint16_t y, uint8_t b, uint8_t p,
                                         const LastSentState& state, PlatformPort& port) {
    if (b != kTipButton && p == kTipButton && leftDown_) {
        Send(kLeftUp, pz::MapNearestInside(area, x, y), state, port);
    } else if (b != kSideButton && p == kSideButton && rightDown_) {
        Send(kRightUp, pz::MapNearestInside(area, x, y), state, port);
    }
}

void PointerInjector::ReleaseHeld(const LastSentState& state, PlatformPort& port) {
    if (leftDown_) Send(kLeftUp, lastPoint_, state, port);
    if (rightDown_) Send(kRightUp, lastPoint_, state, port);
}

void PointerInjector::ReleaseWithSystemEvents(PlatformPort& port) {
    if (leftDown_) port.SystemMouseEvent(kWatchdogLeftUp, 0, 0);
    if (rightDown_) port.SystemMouseEvent(kRightUpAfterLoss, 0, 0);
    leftDown_ = rightDown_ = false;
}

void PointerInjector::Send(uint32_t flags, const pz::DesktopPoint& point, const LastSentState& state,
                           PlatformPort& port) {
    if (flags == kLeftDown) leftDown_ = true;
    if (flags == kLeftUp) leftDown_ = false;
    if (flags == kRightDown) rightDown_ = true;
    if (flags == kRightUp) rightDown_ = false;
    lastPoint_ = point;
    port.PointerEvent(flags, point.dx, point.dy, state);
}

}  // namespace ktpen
