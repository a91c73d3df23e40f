/*
 * Maps the service's settings block and unmaps it again. The same rights serve both the open and
 * the map, so a read-only request never yields a writable view.
 */
#include "settings_block_view.h"

#include "object_names.h"
#include "service_object_open.h"

namespace pz {

ControlPanelBlock* MapSettingsBlock(BlockAccess access) {
    const DWORD rights = access == BlockAccess::kReadWrite ? FILE_MAP_READ | FILE_MAP_WRITE : FILE_MAP_READ;
    HANDLE mapping = OpenServiceObject(ServiceObjectKind::kMapping, kControlPanelBlockName, rights);
    if (mapping == nullptr) return nullptr;
    void* view = MapViewOfFile(mapping, rights, 0, 0, kControlPanelBlockSize);
    // The handle can be closed at once because the mapped view keeps the mapping alive.
    CloseHandle(mapping);
    return static_cast<ControlPanelBlock*>(view);
}

void UnmapSettingsBlock(const ControlPanelBlock* block) {
    if (block != nullptr) UnmapViewOfFile(block);
}

}  // namespace pz
