// One Wintab connection's kernel objects: its context block and its close, command and client events,
// and the copies of them that the handle broker holds for the client to duplicate. The listener makes
// it and offers it; once the client has taken it the broker's copies are closed (nobody else may reach a
// live connection), and the connection's thread owns it.
#pragma once

#include <windows.h>

#include <cstdint>

#include "handle_broker.h"
#include "handle_claim.h"
#include "records.h"

namespace ktpen {

class WintabConnection {
  public:
    explicit WintabConnection(HandleBroker& broker) : broker_(broker) {}
    ~WintabConnection();
    WintabConnection(const WintabConnection&) = delete;
    WintabConnection& operator=(const WintabConnection&) = delete;

    // Creates the objects, initialises the block as connection `contextId` and puts the copies into the
    // broker. False when any of it fails.
    bool Create(uint32_t contextId);
    // Names the broker's copies in the control block.
    void Publish(pz::WintabControlBlock& control) const;
    // Waits until the released client has taken the connection: it duplicated all four copies, named its
    // window or closed already; at `timeoutMs`, a client that took the block and the close and command
    // events but not the client event (which it need not use) has taken it too. Then the broker's copies
    // are closed. False when the client has not taken it by then, or at stop.
    bool WaitTaken(HANDLE stop, DWORD timeoutMs);
    // Gives up a connection nobody took: its close event is set, the sign for a client that takes it late
    // that it must ask again, and the broker closes its copies once no late client can still read them.
    void Abandon();

    pz::WintabContextBlock* Block() const { return block_; }
    HANDLE CloseEvent() const { return events_[kClose]; }
    HANDLE CommandEvent() const { return events_[kCommand]; }
    // The block's mapping and the three events, as this process holds them.
    static constexpr size_t kObjectCount = 4;
    void Objects(HANDLE (&objects)[kObjectCount]) const;

  private:
    enum { kClose, kCommand, kClient, kEventCount };

    HandleBroker& broker_;
    HANDLE mapping_ = nullptr;
    HANDLE events_[kEventCount] = {};
    pz::WintabContextBlock* block_ = nullptr;
    uint32_t copies_[1 + kEventCount] = {};  // mapping, close, command, client: values in the broker
    HandleClaim claim_;
    void CloseCopies();
};

// Names no connection in the control block: a client released with it fails to duplicate at once.
void PublishRefusal(pz::WintabControlBlock& control);

}  // namespace ktpen
