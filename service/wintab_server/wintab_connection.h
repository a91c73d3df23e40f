// One Wintab connection's kernel objects: its context block and its close, command and client events,
// and the copies of them that the handle broker holds for the client to duplicate. The listener makes
// it and offers it; the connection's thread then owns it, and the broker's copies go with it.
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
    // window or closed already. False after `timeoutMs` or at stop.
    bool WaitTaken(HANDLE stop, DWORD timeoutMs);

    pz::WintabContextBlock* Block() const { return block_; }
    HANDLE CloseEvent() const { return events_[kClose]; }
    HANDLE CommandEvent() const { return events_[kCommand]; }

  private:
    enum { kClose, kCommand, kClient, kEventCount };

    HandleBroker& broker_;
    HANDLE mapping_ = nullptr;
    HANDLE events_[kEventCount] = {};
    pz::WintabContextBlock* block_ = nullptr;
    uint32_t copies_[1 + kEventCount] = {};  // mapping, close, command, client: values in the broker
    HandleClaim claim_;
};

// Names no connection in the control block: a client released with it fails to duplicate at once.
void PublishRefusal(pz::WintabControlBlock& control);

}  // namespace ktpen
