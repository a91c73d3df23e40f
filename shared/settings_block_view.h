// A program's view of the tablet service's settings block (the ControlPanelBlock): opened by the name
// rule, mapped, read and written a field at a time, unmapped. The service creates the block; the pointer
// library, the Wintab library, the settings and tray programs and the tools only open it.
#pragma once

#include <windows.h>

#include "records.h"

namespace pz {

enum class BlockAccess { kRead, kReadWrite };

// Maps the block by the name rule, or nullptr when the service has none or access is refused. The view
// keeps the block alive on its own; release it with UnmapSettingsBlock.
ControlPanelBlock* MapSettingsBlock(BlockAccess access);
void UnmapSettingsBlock(const ControlPanelBlock* block);

// The block for the life of one object.
class SettingsBlockView {
  public:
    explicit SettingsBlockView(BlockAccess access) : block_(MapSettingsBlock(access)), access_(access) {}
    ~SettingsBlockView() { UnmapSettingsBlock(block_); }
    SettingsBlockView(const SettingsBlockView&) = delete;
    SettingsBlockView& operator=(const SettingsBlockView&) = delete;

    bool IsOpen() const { return block_ != nullptr; }
    const ControlPanelBlock* Block() const { return block_; }

    // One field of the record or the tablet properties, copied whole, so that a reader never mixes two
    // writes of a multi-byte field. Only valid while IsOpen().
    template <typename Field>
    Field Read(Field SettingsRecord::*field) const {
        return block_->Record.*field;
    }
    template <typename Field>
    Field Read(Field TabletProperties::*field) const {
        return block_->Tablet.*field;
    }

    // The whole record copied out, and copied back (the mapping page's Cancel puts back the record it found).
    SettingsRecord ReadRecord() const { return block_->Record; }
    bool WriteRecord(const SettingsRecord& record) {
        if (block_ == nullptr || access_ != BlockAccess::kReadWrite) return false;
        block_->Record = record;
        return true;
    }

    // Writes one record field; false when the view is read-only or closed.
    template <typename Field>
    bool Write(Field SettingsRecord::*field, const Field& value) {
        if (block_ == nullptr || access_ != BlockAccess::kReadWrite) return false;
        block_->Record.*field = value;
        return true;
    }

  private:
    ControlPanelBlock* block_;
    BlockAccess access_;
};

}  // namespace pz
