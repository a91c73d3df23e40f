// State shared by the Wintab listener and the client threads.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "client_table.h"
#include "handle_broker.h"
#include "process_shares.h"
#include "records.h"
#include "wintab_clients.h"
#include "wintab_connection.h"

namespace ktpen {

struct WintabServerState {
    HANDLE controlMapping = nullptr;
    pz::WintabControlBlock* controlView = nullptr;  // written by the listener alone once serving
    HANDLE requestEvent = nullptr;
    HANDLE syncEvent = nullptr;  // resets itself: each setting releases one waiting client
    HANDLE listener = nullptr;
    uint32_t connectionCounter = pz::kFirstContextId - 1;  // the listener's count of accepted requests
    // Client threads still running; `clientsEnded` is set whenever the count is 0. Never above the slots of
    // the client table: a request beyond is refused.
    LONG liveClients = 0;
    HANDLE clientsEnded = nullptr;
    // Under ServerLock: which client is current, and how many connections each client process holds.
    WintabClients clients;
    ProcessShares shares{kConnectionsPerProcess};
    HandleBroker broker;
};

extern WintabServerState g_wintab;

// The server's critical section: every change of the current context, of the client table and of the
// count of running client threads happens inside it.
class ServerLock {
  public:
    ServerLock();
    ~ServerLock();
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;
};

// Makes the clients' current block the pen pipeline's current context; called inside ServerLock.
void ApplyCurrentContext();

// Accepts connection requests until the stop event.
DWORD WINAPI ListenerThread(void*);
// Starts a new handle broker after the last one ended, names it in the control block and says so in the
// event log. Connections already taken go on: their clients hold their own handles. On the listener.
void RestartHandleBroker();

// Makes a connection that a client has taken current, enters it in the table and starts its thread, which
// owns it from then on. A connection whose thread cannot start is closed again.
void StartClientThread(std::unique_ptr<WintabConnection> connection);
// Every client thread counted as running calls this as it ends.
void ClientThreadEnded();

}  // namespace ktpen
