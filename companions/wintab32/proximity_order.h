// The order in which a program hears about a proximity session: WT_PROXIMITY (and WT_CSRCHANGE when
// asked) before any WT_PACKET of the session, whatever order the service's messages come in. The service
// queues a session's first packet and announces it before it posts the enter, and the library's window
// may copy several packets out of the shared queue before it sees the enter at all.
//
// The service posts exactly one WT_PACKET per queued packet, in serial order, on the same queue as its
// proximity messages. Counting the announcements therefore tells which packets came before a proximity
// message: a packet goes to the program only once it is announced, and the first packet released while
// the pen is out of proximity opens the session. The service's own enter only confirms it (or, without a
// leave before it, closes the session before).
#pragma once

#include <cstdint>
#include <vector>

namespace wt32 {

// One of the program's Wintab messages, at its message base.
struct ProgramMessage {
    enum class Kind { Packet, Proximity, CursorChange };
    Kind kind;
    uint32_t value;  // Packet and CursorChange: the serial number; Proximity: the lParam
};

constexpr uint32_t kProximityEnter = 0x10001;  // enters the context, hardware proximity changed
constexpr uint32_t kProximityLeave = 0x10000;

class ProximityOrder {
  public:
    // `nextSerial`: the serial number of the first packet the service will announce.
    void Start(uint32_t nextSerial) { announced_ = nextSerial; }

    // The service announced its next packet.
    void ServicePacket() { ++announced_; }
    // Whether the packet of `serial` has been announced.
    bool Releasable(uint32_t serial) const { return static_cast<int32_t>(serial - announced_) < 0; }

    // The messages for one announced packet, oldest first: the session's enter when the pen was out of
    // proximity, then the packet.
    void Release(uint32_t serial, bool cursorMessages, std::vector<ProgramMessage>& out);
    // The service's WT_PROXIMITY, after every packet announced before it was released. An enter that comes
    // before its session's first packet is told with that packet, so that a program reading the cursor on
    // the enter finds the packet queued.
    void ServiceProximity(bool entering, std::vector<ProgramMessage>& out);

    bool InProximity() const { return inProximity_; }

  private:
    void Enter(uint32_t serial, bool cursorMessages, std::vector<ProgramMessage>& out);

    uint32_t announced_ = 0;    // serial number of the next packet to be announced
    bool inProximity_ = false;  // as the program was told
    bool enterOpened_ = false;  // a packet opened the session; the service's enter is still to come
};

}  // namespace wt32
