#include "context_state.h"

#include "info_answers.h"
#include "packet_format.h"
#include "wintab_constants.h"

namespace wt32 {

wintab::LOGCONTEXTA ServiceContextFor(const wintab::LOGCONTEXTA& context) {
    wintab::LOGCONTEXTA shared = context;
    shared.lcOptions = (context.lcOptions & (wintab::CXO_SYSTEM | wintab::CXO_CSRMESSAGES)) | wintab::CXO_MESSAGES;
    shared.lcMsgBase = wintab::WT_DEFBASE;
    // The service scales over the far end minus the origin and leaves the origin out; given a zero origin it
    // scales over the extent, and the library adds the origin to each packet.
    shared.lcOutOrgX = shared.lcOutOrgY = 0;
    return shared;
}

void ContextState::Accept(const std::vector<wintab::PACKET>& snapshot) {
    for (const wintab::PACKET& fresh : taker_.TakeNew(snapshot)) waiting_.push_back(fresh);
}

void ContextState::ReleaseAnnounced(std::vector<ProgramMessage>& out) {
    size_t released = 0;
    for (; released < waiting_.size() && order_.Releasable(waiting_[released].pkSerialNumber); ++released) {
        wintab::PACKET packet = waiting_[released];
        if (packet.pkCursor == kEraserCursor) packet.pkStatus |= TPS_INVERT;
        packet.pkX += context_.lcOutOrgX;
        packet.pkY += context_.lcOutOrgY;
        queue_.Push(ApplyPacketMode(packet, previous_, context_.lcPktMode));
        previous_ = packet;
        newest_ = packet.pkSerialNumber;
        order_.Release(packet.pkSerialNumber, CursorMessages(), out);
    }
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<long>(released));
}

void ContextState::OnServicePacket(std::vector<ProgramMessage>& out) {
    order_.ServicePacket();
    ReleaseAnnounced(out);
}

void ContextState::OnServiceProximity(bool entering, std::vector<ProgramMessage>& out) {
    ReleaseAnnounced(out);
    order_.ServiceProximity(entering, out);
}

}  // namespace wt32
