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

void ProximityOrder::ServiceProximity(bool entering, std::vector<ProgramMessage>& out) {
    if (entering && enterOpened_) {
        enterOpened_ = false;  // announced already, with the session's first packet
        return;
    }
    // A leave, or an enter without the leave before it (that went to another context): the session told
    // ends. A leave the program never saw the enter of is not passed on.
    if (inProximity_) out.push_back({ProgramMessage::Kind::Proximity, kProximityLeave});
    inProximity_ = enterOpened_ = false;
}

}  // namespace wt32
