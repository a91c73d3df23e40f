#include "proximity_order.h"

namespace wt32 {

void ProximityOrder::Enter(uint32_t serial, bool cursorMessages, std::vector<ProgramMessage>& out) {
    out.push_back({ProgramMessage::Kind::Proximity, kProximityEnter});
    if (cursorMessages) out.push_back({ProgramMessage::Kind::CursorChange, serial});
    inProximity_ = true;
}

void ProximityOrder::Release(uint32_t serial, bool cursorMessages, std::vector<ProgramMessage>& out) {
    if (!inProximity_) {
        Enter(serial, cursorMessages, out);
        enterOpened_ = true;
    }
    out.push_back({ProgramMessage::Kind::Packet, serial});
}

void ProximityOrder::ServiceProximity(bool entering, uint32_t newestSerial, bool cursorMessages,
                                      std::vector<ProgramMessage>& out) {
    if (!entering) {
        // A leave the program never saw the enter of (the pen came in while another context had it) is
        // not passed on.
        if (inProximity_) out.push_back({ProgramMessage::Kind::Proximity, kProximityLeave});
        inProximity_ = enterOpened_ = false;
        return;
    }
    if (enterOpened_) {
        enterOpened_ = false;  // announced already, with the session's first packet
        return;
    }
    // An enter without the leave before it (the leave went to another context): close the old session.
    if (inProximity_) out.push_back({ProgramMessage::Kind::Proximity, kProximityLeave});
    Enter(newestSerial, cursorMessages, out);
}

}  // namespace wt32
