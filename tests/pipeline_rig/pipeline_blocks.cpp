/*
 * Builds the shared blocks the pipeline reads, a settings block and one client's Wintab context
 * block, and copies the chosen options into them; each caller owns the block it gets through the
 * unique_ptr.
 */
#include "pipeline_blocks.h"

namespace pzrig {

// make_unique<T>() value-initialises: the plain blocks start zeroed.
std::unique_ptr<pz::ControlPanelBlock> MakeSettingsBlock(const SettingsOptions& options) {
    auto block = std::make_unique<pz::ControlPanelBlock>();
    pz::SettingsRecord& r = block->Record;
    r.PressureLevel = options.pressureLevel;
    r.AreaLeft = options.area.left;
    r.AreaTop = options.area.top;
    r.AreaRight = options.area.right;
    r.AreaBottom = options.area.bottom;
    r.PositionWindow = options.positionWindow;
    return block;
}

std::unique_ptr<pz::WintabContextBlock> MakeContextBlock(const ContextOptions& options) {
    auto block = std::make_unique<pz::WintabContextBlock>();
    block->ClientWindow = options.clientWindow;
    block->ContextId = options.contextId;
    // Stores the flag as 1 or 0 in the block's integer field.
    block->Enabled = options.enabled ? 1 : 0;
    wintab::LOGCONTEXTA& lc = block->Context;
    // Only the options and the output origin and extent are set; the input origin and extent stay
    // zero.
    lc.lcOptions = options.options;
    lc.lcOutOrgX = options.outOrgX;
    lc.lcOutOrgY = options.outOrgY;
    lc.lcOutExtX = options.outExtX;
    lc.lcOutExtY = options.outExtY;
    return block;
}

}  // namespace pzrig
