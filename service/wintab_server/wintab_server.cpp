#include "wintab_server.h"

#include <string>

#include "object_names.h"
#include "object_security.h"
#include "read_only_block.h"
#include "service_base.h"
#include "service_runtime.h"
#include "waitable_handle.h"
#include "wintab_control_block_place.h"
#include "wintab_server_state.h"

namespace ktpen {

WintabServerState g_wintab;

namespace {

// ServerLock's critical section lives as long as the process.
struct ServerSection {
    ServerSection() { InitializeCriticalSection(&section); }
    ~ServerSection() { DeleteCriticalSection(&section); }
    CRITICAL_SECTION section;
};
ServerSection g_serverSection;

// What clients do with the two named events: set the request event, wait on the sync event.
constexpr DWORD kRequestEventAccess = EVENT_MODIFY_STATE | SYNCHRONIZE;
constexpr DWORD kSyncEventAccess = SYNCHRONIZE;

void CloseHandleOnce(HANDLE& handle) {
    if (handle != nullptr) CloseHandle(handle);
    handle = nullptr;
}

void ReleaseControlBlock() {
    g_wintab.broker.Stop();
    if (g_wintab.controlView != nullptr) UnmapViewOfFile(g_wintab.controlView);
    g_wintab.controlView = nullptr;
    if (g_wintab.controlMapping != nullptr) pz::PublishWintabControlBlockName(nullptr);
    CloseHandleOnce(g_wintab.controlMapping);
    CloseHandleOnce(g_wintab.requestEvent);
    CloseHandleOnce(g_wintab.syncEvent);
    CloseHandleOnce(g_wintab.clientsEnded);
}

// Clients of other accounts reach the broker only when the service opens its objects to them.
bool OpenToEveryone() {
    return pz::ObjectSecurity.lpSecurityDescriptor != nullptr;
}

// The broker holds the two named events for clients that cannot open them by name; the control block
// names them and the process that holds them. False when the broker cannot take them.
bool PublishServer() {
    g_wintab.broker.Start(OpenToEveryone());
    const uint32_t request = g_wintab.broker.Place(g_wintab.requestEvent, kRequestEventAccess);
    const uint32_t sync = g_wintab.broker.Place(g_wintab.syncEvent, kSyncEventAccess);
    if (request == 0 || sync == 0) return false;
    g_wintab.controlView->ServerProcessId = g_wintab.broker.ProcessId();
    g_wintab.controlView->RequestEventHandle = request;
    g_wintab.controlView->SyncEventHandle = sync;
    return true;
}

}  // namespace

ServerLock::ServerLock() {
    EnterCriticalSection(&g_serverSection.section);
}

ServerLock::~ServerLock() {
    LeaveCriticalSection(&g_serverSection.section);
}

void RestartHandleBroker() {
    const bool published = PublishServer();
    const std::string text = published ? "The Wintab handle broker ended; a new one was started (process " +
                                             std::to_string(g_wintab.broker.ProcessId()) + ")"
                                       : "The Wintab handle broker ended and no new one could be started";
    LogServiceEvent(text.c_str(), published ? EVENTLOG_WARNING_TYPE : EVENTLOG_ERROR_TYPE);
}

void ApplyCurrentContext() {
    Pipeline().SetCurrentContext(g_wintab.clients.Current());
}

namespace {

// The control block under its standard name, or, when a block of that name exists already (another
// program made it and may write it whatever its descriptor says), under a fresh name that the registry
// names for our library; said in the event log.
HANDLE CreateControlBlock() {
    HANDLE block = pz::CreateReadOnlyBlock(pz::kWintabControlBlockName, sizeof(pz::WintabControlBlock));
    if (block != nullptr || GetLastError() != ERROR_ALREADY_EXISTS) {
        pz::PublishWintabControlBlockName(nullptr);
        return block;
    }
    const std::string fresh = pz::FreshWintabControlBlockName();
    block = pz::CreateReadOnlyBlock(fresh.c_str(), sizeof(pz::WintabControlBlock));
    const bool published = block != nullptr && pz::PublishWintabControlBlockName(fresh.c_str());
    const std::string text = std::string("The Wintab control block ") + pz::kWintabControlBlockName +
                             " existed before the service made it and is not used; " +
                             (published ? "the service's block is " + fresh + " (found by its own Wintab32.dll only)"
                                        : std::string("no block of the service's own could be published"));
    LogServiceEvent(text.c_str(), published ? EVENTLOG_WARNING_TYPE : EVENTLOG_ERROR_TYPE);
    if (published) return block;
    if (block != nullptr) CloseHandle(block);
    return nullptr;
}

}  // namespace

bool CreateWintabControlBlock() {
    // The events exist before the block names them, so a client never finds a half-made block.
    g_wintab.requestEvent = CreateEventA(nullptr, TRUE, FALSE, pz::kWintabRequestEventName);
    g_wintab.syncEvent = CreateEventA(nullptr, FALSE, FALSE, pz::kWintabSyncEventName);
    g_wintab.clientsEnded = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    // Clients only read the block: a client that could write it could send every later one elsewhere.
    g_wintab.controlMapping = CreateControlBlock();
    if (g_wintab.controlMapping != nullptr)
        g_wintab.controlView = static_cast<pz::WintabControlBlock*>(
            MapViewOfFile(g_wintab.controlMapping, FILE_MAP_WRITE, 0, 0, sizeof(pz::WintabControlBlock)));
    if (g_wintab.requestEvent == nullptr || g_wintab.syncEvent == nullptr || g_wintab.clientsEnded == nullptr ||
        g_wintab.controlView == nullptr || !PublishServer()) {
        ReleaseControlBlock();
        return false;
    }
    ResetEvent(g_wintab.requestEvent);  // a request left from an earlier run has no one waiting for it
    g_wintab.listener = KeepForWaiting(CreateThread(nullptr, 0, ListenerThread, nullptr, 0, nullptr));
    if (g_wintab.listener == nullptr) {
        ReleaseControlBlock();
        return false;
    }
    return true;
}

void CloseWintabServer() {
    if (g_wintab.listener == nullptr) return;
    // No thread is started once the listener has ended; every client thread ends at the stop event.
    WaitForSingleObject(g_wintab.listener, INFINITE);
    CloseHandleOnce(g_wintab.listener);
    WaitForSingleObject(g_wintab.clientsEnded, INFINITE);
    {
        ServerLock lock;
        ApplyCurrentContext();
    }
    ReleaseControlBlock();
}

}  // namespace ktpen
