#include "wintab_server.h"

#include "object_names.h"
#include "object_security.h"
#include "read_only_block.h"
#include "service_runtime.h"
#include "waitable_handle.h"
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

void ApplyCurrentContext() {
    Pipeline().SetCurrentContext(g_wintab.clients.Current());
}

bool CreateWintabControlBlock() {
    // The events exist before the block names them, so a client never finds a half-made block.
    g_wintab.requestEvent = CreateEventA(nullptr, TRUE, FALSE, pz::kWintabRequestEventName);
    g_wintab.syncEvent = CreateEventA(nullptr, FALSE, FALSE, pz::kWintabSyncEventName);
    g_wintab.clientsEnded = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    // Clients only read the block: a client that could write it could send every later one elsewhere.
    g_wintab.controlMapping = pz::CreateReadOnlyBlock(pz::kWintabControlBlockName, sizeof(pz::WintabControlBlock));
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
