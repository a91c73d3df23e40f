#include "service_connection.h"

#include "object_names.h"
#include "service_object_open.h"
#include "wintab_control_block_place.h"

namespace wt32 {
namespace {

// How long a connection may take in all, waiting turns that went to others included.
constexpr DWORD kConnectTimeoutMs = 3000;
// How long a connect through the service takes, at most, when nothing gets in its way: the longest another
// program's turn can rightly hold the lock.
constexpr DWORD kTurnWaitMs = 150;
constexpr DWORD kCommandTimeoutMs = 500;
constexpr int kReadAttempts = 8;

// Clients of every program of the session ask one at a time: the control block names the newest
// connection only. The service copes with clients that ask at once, but each of them then waits its turn
// there. Anyone may hold the lock, so it is waited for only as long as a connect takes, then done without.
class ConnectTurn {
  public:
    ConnectTurn() : mutex_(CreateMutexA(nullptr, FALSE, pz::kWintabConnectMutexName)) {
        const DWORD result = mutex_ != nullptr ? WaitForSingleObject(mutex_, kTurnWaitMs) : WAIT_FAILED;
        held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
    }
    ~ConnectTurn() {
        if (held_) ReleaseMutex(mutex_);
        if (mutex_ != nullptr) CloseHandle(mutex_);
    }
    ConnectTurn(const ConnectTurn&) = delete;
    ConnectTurn& operator=(const ConnectTurn&) = delete;

  private:
    HANDLE mutex_;
    bool held_ = false;
};

HANDLE Duplicate(HANDLE server, uint32_t value) {
    HANDLE own = nullptr;
    if (value == 0 || !DuplicateHandle(server, (HANDLE)(intptr_t)(int32_t)value, GetCurrentProcess(), &own, 0, FALSE,
                                       DUPLICATE_SAME_ACCESS))
        return nullptr;
    return own;
}

// The service's named event, or its handle duplicated out of the service.
HANDLE OpenEvent(const char* name, HANDLE server, uint32_t published) {
    HANDLE event = pz::OpenServiceObject(pz::ServiceObjectKind::kEvent, name, EVENT_MODIFY_STATE | SYNCHRONIZE);
    return event != nullptr ? event : Duplicate(server, published);
}

void CloseIf(HANDLE& handle) {
    if (handle != nullptr) CloseHandle(handle);
    handle = nullptr;
}

// The shared queue through volatile reads: the service writes it while this process copies.
class MappedQueue : public SharedQueueView {
  public:
    explicit MappedQueue(volatile pz::WintabContextBlock* block) : block_(block) {}
    uint32_t Length() override { return block_->QueueLength; }
    uint32_t Serial() override { return block_->PacketSerial; }
    void Entry(uint32_t index, wintab::PACKET* out) override {
        const volatile uint32_t* from = reinterpret_cast<const volatile uint32_t*>(&block_->PacketQueue[index]);
        auto* to = reinterpret_cast<uint32_t*>(out);
        for (size_t n = 0; n < sizeof(wintab::PACKET) / 4; ++n) to[n] = from[n];
    }

  private:
    volatile pz::WintabContextBlock* block_;
};

}  // namespace

bool ServiceConnection::Connect(HWND window, const wintab::LOGCONTEXTA& context) {
    HANDLE control = pz::OpenWintabControlBlock(FILE_MAP_READ);
    if (control == nullptr) return false;
    auto* published = static_cast<volatile pz::WintabControlBlock*>(
        MapViewOfFile(control, FILE_MAP_READ, 0, 0, sizeof(pz::WintabControlBlock)));
    CloseHandle(control);
    if (published == nullptr) return false;

    HANDLE server = OpenProcess(PROCESS_DUP_HANDLE, FALSE, published->ServerProcessId);
    HANDLE request = OpenEvent(pz::kWintabRequestEventName, server, published->RequestEventHandle);
    HANDLE sync = OpenEvent(pz::kWintabSyncEventName, server, published->SyncEventHandle);
    const DWORD start = GetTickCount();
    Turn turn = Turn::kAgain;
    while (turn == Turn::kAgain && server != nullptr && request != nullptr && sync != nullptr) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= kConnectTimeoutMs) break;
        turn = TakeTurn(server, request, sync, *published, kConnectTimeoutMs - waited);
    }
    CloseIf(request);
    CloseIf(sync);
    CloseIf(server);
    UnmapViewOfFile(const_cast<pz::WintabControlBlock*>(published));
    if (turn != Turn::kTaken) return false;
    contextId_ = block_->ContextId;
    WriteContext(context);
    block_->ClientWindow = (uint32_t)(uintptr_t)window;  // last: the service posts once it is set
    return true;
}

ServiceConnection::Turn ServiceConnection::TakeTurn(HANDLE server, HANDLE request, HANDLE sync,
                                                    const volatile pz::WintabControlBlock& published, DWORD timeoutMs) {
    uint32_t mapping = 0;
    {
        ConnectTurn turn;
        // The sync event releases only a waiter that is already waiting: set and wait in one step.
        if (SignalObjectAndWait(request, sync, timeoutMs, FALSE) != WAIT_OBJECT_0) return Turn::kOver;
        mapping = published.ContextMappingHandle;
        const uint32_t close = published.CloseEventHandle;
        const uint32_t command = published.CommandEventHandle;
        const uint32_t client = published.ClientEventHandle;
        mapping_ = Duplicate(server, mapping);
        closeEvent_ = Duplicate(server, close);
        commandEvent_ = Duplicate(server, command);
        clientEvent_ = Duplicate(server, client);
    }
    if (mapping_ != nullptr)
        block_ = static_cast<volatile pz::WintabContextBlock*>(
            MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, pz::kWintabContextBlockSize));
    const bool taken = block_ != nullptr && closeEvent_ != nullptr && commandEvent_ != nullptr &&
                       WaitForSingleObject(closeEvent_, 0) == WAIT_TIMEOUT;
    if (taken) return Turn::kTaken;
    Release();
    // A refusal names no handles. Otherwise the connection was given up before this client took it (its
    // turn had gone to a waiter that never connects, and this client came late): ask again.
    return mapping == 0 ? Turn::kOver : Turn::kAgain;
}

void ServiceConnection::Disconnect() {
    if (closeEvent_ != nullptr) SetEvent(closeEvent_);
    Release();
}

void ServiceConnection::Release() {
    if (block_ != nullptr) UnmapViewOfFile(const_cast<pz::WintabContextBlock*>(block_));
    block_ = nullptr;
    CloseIf(mapping_);
    CloseIf(closeEvent_);
    CloseIf(commandEvent_);
    CloseIf(clientEvent_);
}

bool ServiceConnection::WaitTaken(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (WaitForSingleObject(commandEvent_, 0) == WAIT_OBJECT_0) {
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(1);
    }
    return true;
}

void ServiceConnection::Send(uint32_t command) {
    if (block_ == nullptr) return;
    // The service resets the event before it reads the command: a command written before that would
    // replace the one still waiting.
    WaitTaken(kCommandTimeoutMs);
    block_->Command = command;
    SetEvent(commandEvent_);
    if (WaitTaken(kCommandTimeoutMs)) Sleep(1);  // its time-critical thread acts right after the reset
}

void ServiceConnection::WriteContext(const wintab::LOGCONTEXTA& context) {
    if (block_ == nullptr) return;
    const auto* from = reinterpret_cast<const uint32_t*>(&context);
    volatile uint32_t* to = reinterpret_cast<volatile uint32_t*>(&block_->Context);
    for (size_t n = 0; n < sizeof context / 4; ++n) to[n] = from[n];
}

bool ServiceConnection::ReadQueue(std::vector<wintab::PACKET>& out, const PacketTaker* taken) {
    if (block_ == nullptr) return false;
    MappedQueue view(block_);
    // Never emptied with command 48: a packet the service queues between this copy and the command would be
    // lost. A full queue drops its oldest entry by itself, and the taker knows by serial what is new.
    return ReadSharedQueue(view, out, kReadAttempts, taken);
}

}  // namespace wt32
