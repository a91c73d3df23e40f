// One connected Wintab client: its commands, and the end of the connection when the client closes, goes
// away, never names a window, or the service stops.
#include "client_watch.h"
#include "service_runtime.h"
#include "wintab_server_state.h"

namespace ktpen {
namespace {

// How often the client's window is looked at, to notice a client that ended without closing: often
// until the window's process is known, so that a client killed soon after it named its window is seen.
constexpr DWORD kLookForProcessMs = 200;
constexpr DWORD kWatchProcessMs = 1000;

// A client thread waits and acts on a few commands: a small stack keeps a full table cheap.
constexpr SIZE_T kClientStackBytes = 64 * 1024;

constexpr DWORD kEndedEarly = 0;  // failed to connect, or the service stops
constexpr DWORD kEndedClosed = 2;

void Act(pz::WintabContextBlock* block) {
    const uint32_t command = block->Command;
    if (command == pz::kCommandEmptyQueue) {
        Pipeline().EmptyQueue(block);
        return;
    }
    ServerLock lock;
    g_wintab.clients.Command(block, command);
    ApplyCurrentContext();
}

DWORD Close(pz::WintabContextBlock* block) {
    ServerLock lock;
    g_wintab.clients.Close(block);
    ApplyCurrentContext();
    return kEndedClosed;
}

DWORD Stop(pz::WintabContextBlock* block) {
    ServerLock lock;
    g_wintab.clients.Stop(block);
    ApplyCurrentContext();
    return kEndedEarly;
}

// The connections of the process each connection belongs to, counted once its window has shown it.
class ProcessShare {
  public:
    ProcessShare() = default;
    ~ProcessShare() { Follow(0); }
    ProcessShare(const ProcessShare&) = delete;
    ProcessShare& operator=(const ProcessShare&) = delete;

    // Counts the connection for `processId` (0: for none); false when that process holds its share.
    bool Follow(DWORD processId) {
        if (processId == processId_) return true;
        ServerLock lock;
        if (processId_ != 0) g_wintab.shares.Release(processId_);
        processId_ = 0;
        if (processId == 0 || !g_wintab.shares.Admit(processId)) return processId == 0;
        processId_ = processId;
        return true;
    }

  private:
    DWORD processId_ = 0;
};

// Whether the client is still there and, once its process is known, within its process's share.
bool StillServed(ClientWatch& watch, ProcessShare& share, uint32_t clientWindow) {
    return watch.StillThere(clientWindow) && share.Follow(watch.ProcessId());
}

DWORD Serve(WintabConnection& connection) {
    pz::WintabContextBlock* block = connection.Block();
    HANDLE objects[WintabConnection::kObjectCount];
    connection.Objects(objects);
    ClientWatch watch(objects, WintabConnection::kObjectCount);
    ProcessShare share;
    for (;;) {
        HANDLE waits[4] = {g_events.stop, connection.CloseEvent(), connection.CommandEvent(), watch.Process()};
        const bool known = watch.Process() != nullptr;
        const DWORD result =
            WaitForMultipleObjects(known ? 4 : 3, waits, FALSE, known ? kWatchProcessMs : kLookForProcessMs);
        if (result == WAIT_OBJECT_0) return Stop(block);
        if (result == WAIT_OBJECT_0 + 1) {
            ResetEvent(connection.CloseEvent());
            return Close(block);
        }
        if (result == WAIT_OBJECT_0 + 2) {
            ResetEvent(connection.CommandEvent());
            Act(block);
            // A client commands just after naming its window: learn its process now, in case it dies
            // before the next poll and takes the window with it.
            if (!StillServed(watch, share, block->ClientWindow)) return Close(block);
            continue;
        }
        // The client's process ended, the poll came round, or the wait broke.
        if (result == WAIT_FAILED || !StillServed(watch, share, block->ClientWindow)) return Close(block);
    }
}

DWORD WINAPI ClientThread(void* parameter) {
    DWORD result = kEndedEarly;
    {
        std::unique_ptr<WintabConnection> connection(static_cast<WintabConnection*>(parameter));
        result = Serve(*connection);
    }  // the broker's copies go with the connection
    ClientThreadEnded();
    return result;
}

}  // namespace

void StartClientThread(std::unique_ptr<WintabConnection> connection) {
    pz::WintabContextBlock* block = connection->Block();
    {
        ServerLock lock;
        if (g_wintab.liveClients++ == 0) ResetEvent(g_wintab.clientsEnded);
        g_wintab.clients.Connect(block);
        ApplyCurrentContext();
    }
    HANDLE thread = CreateThread(nullptr, kClientStackBytes, ClientThread, connection.get(),
                                 CREATE_SUSPENDED | STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread == nullptr) {
        Close(block);
        ClientThreadEnded();
        return;  // the connection is released here; its client finds its handles closed
    }
    connection.release();  // the thread owns it now
    SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
    ResumeThread(thread);
    CloseHandle(thread);
}

void ClientThreadEnded() {
    ServerLock lock;
    if (--g_wintab.liveClients == 0) SetEvent(g_wintab.clientsEnded);
}

}  // namespace ktpen
