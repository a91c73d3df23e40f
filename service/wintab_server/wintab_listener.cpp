// The listener: one connection per waiting client. A request can stand for several clients (they set the
// one request event at the same time), so after each release it offers another connection until a release
// finds nobody waiting. The next connection is named only once the released client has taken its handles,
// so no two clients ever read the same connection, and beyond the client table's slots a client is
// released with a refusal instead of a connection. Anyone may wait on the sync event without asking: a
// turn such a waiter is given costs a moment, not a thread, and our library asks again when its turn went
// to someone else. It also starts a new handle broker when the broker ends.
#include <memory>
#include <utility>

#include "client_table.h"
#include "service_runtime.h"
#include "wintab_server_state.h"

namespace ktpen {
namespace {

// A released client duplicates its handles within a millisecond or two; a turn not taken by then went to
// a waiter that does not connect (or a client that stalled), and is given up so the next waiter's turn
// comes soon.
constexpr DWORD kClaimTimeoutMs = 100;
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
    // Waiters that never connect keep the listener offering: it keeps its broker in order meanwhile.
    g_wintab.broker.RemoveDue();
    if (g_wintab.broker.Process() != nullptr && WaitForSingleObject(g_wintab.broker.Process(), 0) == WAIT_OBJECT_0)
        RestartHandleBroker();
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
    if (!connection->WaitTaken(g_events.stop, kClaimTimeoutMs)) {
        connection->Abandon();
        return true;
    }
    ++g_wintab.connectionCounter;
    StartClientThread(std::move(connection));
    return true;
}

}  // namespace

DWORD WINAPI ListenerThread(void*) {
    for (;;) {
        HANDLE waits[3] = {g_events.stop, g_wintab.requestEvent, g_wintab.broker.Process()};
        const DWORD count = waits[2] != nullptr ? 3 : 2;
        const DWORD result = WaitForMultipleObjects(count, waits, FALSE, g_wintab.broker.RemoveDue());
        if (result == WAIT_TIMEOUT) continue;
        if (result == WAIT_OBJECT_0 + 2) {
            RestartHandleBroker();
            continue;
        }
        if (result != WAIT_OBJECT_0 + 1) break;
        ResetEvent(g_wintab.requestEvent);
        while (WaitForSingleObject(g_events.stop, 0) == WAIT_TIMEOUT && OfferConnection()) {
        }
    }
    Beep(kListenerEndBeepHz, kListenerEndBeepMs);
    return 1;
}

}  // namespace ktpen
