/*
 * Gives the key pages access to the key service's named shared block. Each read or save opens and
 * maps the block afresh through MappedKeySetBlock and unmaps it before returning. After its copy,
 * a save opens the service's named save event and sets it.
 */
#include "key_set_block.h"

#include <windows.h>

#include <cstring>

#include "object_names.h"

namespace pzui {
namespace {

// The block mapped for reading and writing for the life of the object.
class MappedKeySetBlock {
  public:
    MappedKeySetBlock() {
        mapping_ = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, pz::kKeySetBlockName);
        // Size 0 maps the whole object; without a mapping the view stays null, which callers read
        // as "block not available".
        if (mapping_ != nullptr) view_ = MapViewOfFile(mapping_, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, 0);
    }
    ~MappedKeySetBlock() {
        if (view_ != nullptr) UnmapViewOfFile(view_);
        if (mapping_ != nullptr) CloseHandle(mapping_);
    }
    MappedKeySetBlock(const MappedKeySetBlock&) = delete;
    MappedKeySetBlock& operator=(const MappedKeySetBlock&) = delete;

    void* View() const { return view_; }

  private:
    HANDLE mapping_ = nullptr;
    void* view_ = nullptr;
};

}  // namespace

bool ReadKeySetBlock(pz::KeySetRecord& record, size_t bytes) {
    const MappedKeySetBlock block;
    if (block.View() == nullptr) return false;
    // `bytes` must fit both the record and the mapped block.
    std::memcpy(&record, block.View(), bytes);
    return true;
}

void SaveKeySetBlock(const pz::KeySetRecord& record, size_t bytes) {
    {
        const MappedKeySetBlock block;
        if (block.View() != nullptr) std::memcpy(block.View(), &record, bytes);
    }
    // The event is set even when the block could not be mapped; if the event cannot be opened, the
    // save ends silently.
    HANDLE save = OpenEventA(EVENT_MODIFY_STATE, FALSE, pz::kSaveKeysEventName);
    if (save == nullptr) return;
    SetEvent(save);
    CloseHandle(save);
}

}  // namespace pzui
