// The shared blocks the service and its clients fill, built with chosen values for the pipeline to read:
// the settings block and one client's Wintab context block.
#pragma once

#include <cstdint>
#include <memory>

#include "records.h"
#include "tablet_mapping.h"

namespace pzrig {

struct SettingsOptions {
    pz::ActiveArea area{0, 0, pz::kTabletMaxX, pz::kTabletMaxY};
    uint16_t pressureLevel = 100;
    uint32_t positionWindow = 0;  // 0: no position messages
};

struct ContextOptions {
    uint32_t options = 0;  // lcOptions
    int32_t outOrgX = 0, outOrgY = 0, outExtX = 0, outExtY = 0;
    uint32_t clientWindow = 0;  // 0: no messages are posted
    uint32_t contextId = pz::kFirstContextId;
    bool enabled = true;
};

// Every other field is zero.
std::unique_ptr<pz::ControlPanelBlock> MakeSettingsBlock(const SettingsOptions& options);
std::unique_ptr<pz::WintabContextBlock> MakeContextBlock(const ContextOptions& options);

}  // namespace pzrig
