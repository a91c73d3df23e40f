// The listener: one connection per waiting client. A request can stand for several clients (they set the
// one request event at the same time), so after each release it offers another connection until a release
// finds nobody waiting. The next connection is named only once the released client has taken its handles,
// so no two clients ever read the same connection, and beyond the client table's slots a client is
// released with a refusal instead of a connection.
#include <memory>
#include <utility>

#include "client_table.h"
#include "service_runtime.h"
#include "wintab_server_state.h"

namespace ktpen {
namespace {

// A released client duplicates its handles within microseconds; one that takes longer than this has
// stalled or died, and its connection is left to the check for a named window.
constexpr DWORD kClaimTimeoutMs = 1000;
// A refused client reads the control block right after its release; it gets this long before another
// connection is named there.
constexpr DWORD kRefusalGraceMs = 50;
constexpr DWORD kListenerEndBeepHz = 1000;
constexpr DWORD kListenerEndBeepMs = 10;

bool HasRoom() {
    ServerLock lock;
    return g_wintab.liveClients < static_cast<LONG>(kClientSlots);
}

// Setting the self-resetting sync event releases exactly one waiting client. With no one waiting the
// signal stays and is taken back here, so that no client that starts to wait later is released onto a
// connection named for no one.
bool ReleaseOneWaiter() {
    SetEvent(g_wintab.syncEvent);
    return WaitForSingleObject(g_wintab.syncEvent, 0) == WAIT_TIMEOUT;
}

// Offers one waiting client a connection of its own, or a refusal when the table is full or the
// connection cannot be made. False when no client was waiting.
bool OfferConnection() {
    auto connection = std::make_unique<WintabConnection>(g_wintab.broker);
    const bool made = HasRoom() && connection->Create(g_wintab.connectionCounter + 1);
    if (made)
        connection->Publish(*g_wintab.controlView);
    else
        PublishRefusal(*g_wintab.controlView);
    if (!ReleaseOneWaiter()) return false;
    if (!made) {
        WaitForSingleObject(g_events.stop, kRefusalGraceMs);
        return true;
    }
    ++g_wintab.connectionCounter;
    connection->WaitTaken(g_events.stop, kClaimTimeoutMs);
    StartClientThread(std::move(connection));
    return true;
}

}  // namespace

DWORD WINAPI ListenerThread(void*) {
    HANDLE waits[2] = {g_events.stop, g_wintab.requestEvent};
    while (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        ResetEvent(g_wintab.requestEvent);
        while (WaitForSingleObject(g_events.stop, 0) == WAIT_TIMEOUT && OfferConnection()) {
        }
    }
    Beep(kListenerEndBeepHz, kListenerEndBeepMs);
    return 1;
}

}  // namespace ktpen
