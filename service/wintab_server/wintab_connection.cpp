#include "wintab_connection.h"

#include "initial_context.h"
#include "shared_block.h"

namespace ktpen {
namespace {

// What a client does with each object, and no more: it maps the block for reading and writing, sets the
// events and waits on them. Nobody else's rights (delete, security) travel with a duplicate.
constexpr DWORD kClientMappingAccess = FILE_MAP_READ | FILE_MAP_WRITE | SECTION_QUERY;
constexpr DWORD kClientEventAccess = EVENT_MODIFY_STATE | SYNCHRONIZE;
constexpr DWORD kClaimPollMs = 1;
constexpr DWORD kUncountedGraceMs = 100;

}  // namespace

WintabConnection::~WintabConnection() {
    CloseCopies();
    if (block_ != nullptr) UnmapViewOfFile(block_);
    if (mapping_ != nullptr) CloseHandle(mapping_);
    for (HANDLE event : events_)
        if (event != nullptr) CloseHandle(event);
}

bool WintabConnection::Create(uint32_t contextId) {
    for (HANDLE& event : events_) {
        event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
        if (event == nullptr) return false;
    }
    mapping_ = pz::CreateSharedBlock(nullptr, pz::kWintabContextBlockSize);
    if (mapping_ == nullptr) return false;
    block_ = static_cast<pz::WintabContextBlock*>(
        MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, pz::kWintabContextBlockSize));
    if (block_ == nullptr) return false;
    InitialiseContextBlock(*block_, contextId);

    const HANDLE objects[1 + kEventCount] = {mapping_, events_[kClose], events_[kCommand], events_[kClient]};
    copies_[0] = broker_.Place(mapping_, kClientMappingAccess);
    for (int i = 0; i < kEventCount; ++i) copies_[1 + i] = broker_.Place(events_[i], kClientEventAccess);
    for (uint32_t copy : copies_)
        if (copy == 0) return false;
    claim_ = HandleClaim(objects, 1 + kEventCount);
    return true;
}

void WintabConnection::Objects(HANDLE (&objects)[kObjectCount]) const {
    objects[0] = mapping_;
    for (int i = 0; i < kEventCount; ++i) objects[1 + i] = events_[i];
}

void WintabConnection::CloseCopies() {
    for (uint32_t& copy : copies_) {
        broker_.Remove(copy);
        copy = 0;
    }
}

bool WintabConnection::WaitTaken(HANDLE stop, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    bool taken = false;
    for (;;) {
        taken = claim_.Poll() || block_->ClientWindow != 0 || WaitForSingleObject(events_[kClose], 0) == WAIT_OBJECT_0;
        if (taken) break;
        // Without handle counts only the other signs tell; a client gets a short while before the next one.
        const DWORD limit = claim_.Counted() ? timeoutMs : kUncountedGraceMs;
        if (GetTickCount() - start >= limit) {
            taken = !claim_.Counted() || (claim_.Seen(0) && claim_.Seen(1 + kClose) && claim_.Seen(1 + kCommand));
            break;
        }
        if (WaitForSingleObject(stop, kClaimPollMs) != WAIT_TIMEOUT) return false;
    }
    // Where handles cannot be counted a client may still be duplicating: the copies stay to the end.
    if (taken && claim_.Counted()) CloseCopies();
    return taken;
}

void WintabConnection::Abandon() {
    SetEvent(events_[kClose]);
    for (uint32_t& copy : copies_) {
        broker_.RemoveLater(copy);
        copy = 0;
    }
}

void WintabConnection::Publish(pz::WintabControlBlock& control) const {
    control.ContextMappingHandle = copies_[0];
    control.CloseEventHandle = copies_[1 + kClose];
    control.CommandEventHandle = copies_[1 + kCommand];
    control.ClientEventHandle = copies_[1 + kClient];
}

void PublishRefusal(pz::WintabControlBlock& control) {
    control.ContextMappingHandle = 0;
    control.CloseEventHandle = 0;
    control.CommandEventHandle = 0;
    control.ClientEventHandle = 0;
}

}  // namespace ktpen
