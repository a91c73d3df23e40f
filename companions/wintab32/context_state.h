// What the library keeps for one open context besides its connection: the program's context, its own
// queue, and the step from the service's packets to the program's.
#pragma once

#include <cstdint>
#include <vector>

#include "context_queue.h"
#include "proximity_order.h"
#include "shared_queue_reader.h"
#include "wintab_types.h"

namespace wt32 {

// The context the service gets for a program's context: the program's own, except that packets are
// always announced (the library's window moves them on), only the options the service knows remain, and
// the output origin is 0 (the library adds it).
wintab::LOGCONTEXTA ServiceContextFor(const wintab::LOGCONTEXTA& context);

class ContextState {
  public:
    explicit ContextState(const wintab::LOGCONTEXTA& context) : context_(context) {}

    const wintab::LOGCONTEXTA& Context() const { return context_; }
    void SetContext(const wintab::LOGCONTEXTA& context) { context_ = context; }
    ContextQueue& Queue() { return queue_; }
    const ContextQueue& Queue() const { return queue_; }

    // The connection is made: `nextSerial` is the serial number of the service's next packet.
    void Start(uint32_t nextSerial) { order_.Start(nextSerial); }

    // Keeps the packets of a shared-queue copy not seen before until the service has announced them.
    void Accept(const std::vector<wintab::PACKET>& snapshot);
    // What was accepted so far, so that a copy can leave those packets out.
    const PacketTaker& Taken() const { return taker_; }

    // The service's messages, in the order they came; each appends what the program is to be told. A
    // packet enters the program's queue (moved by its output origin, in its packet mode) when it is
    // announced.
    void OnServicePacket(std::vector<ProgramMessage>& out);
    void OnServiceProximity(bool entering, std::vector<ProgramMessage>& out);

    // Serial number of the newest packet given to the program (0 before any).
    uint32_t NewestSerial() const { return newest_; }
    bool InProximity() const { return order_.InProximity(); }

  private:
    void ReleaseAnnounced(std::vector<ProgramMessage>& out);
    bool CursorMessages() const { return (context_.lcOptions & wintab::CXO_CSRMESSAGES) != 0; }

    wintab::LOGCONTEXTA context_;
    ContextQueue queue_;
    PacketTaker taker_;
    ProximityOrder order_;
    std::vector<wintab::PACKET> waiting_;  // copied, not yet announced; oldest first
    wintab::PACKET previous_{};            // the last packet as the service gave it, for relative fields
    uint32_t newest_ = 0;
};

}  // namespace wt32
