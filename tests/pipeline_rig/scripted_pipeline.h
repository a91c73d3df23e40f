// The pen pipeline as the service's reader and watchdog threads drive it, on a simulated clock that runs
// at a report script's pace, with a settings block and a Wintab context of chosen values.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "pen_pipeline.h"
#include "pipeline_blocks.h"
#include "recording_platform.h"
#include "report_script.h"

namespace pzrig {

struct PipelineSetup {
    ktpen::TabletProperties tablet;
    bool withSettings = true;  // false: the service runs without its settings block
    SettingsOptions settings;
    bool withContext = false;  // true: a current Wintab context
    ContextOptions context;
};

class ScriptedPipeline : private RecordingPlatform {
  public:
    explicit ScriptedPipeline(const PipelineSetup& setup);
    ~ScriptedPipeline() override;

    // Plays the script's reports at their times. A report line whose entry in `delivered` is false (the
    // device was unplugged) never reaches the service, nor does a line that is not one report long.
    void Play(const std::vector<pz::ScriptStep>& steps, const std::vector<bool>* delivered = nullptr);
    // Lets `milliseconds` pass after the last report, the watchdog's checks due by then included.
    void RunOn(uint32_t milliseconds);

    using RecordingPlatform::Effects;
    pz::ControlPanelBlock* Settings() { return settings_.get(); }
    pz::WintabContextBlock* Context() { return context_.get(); }

  private:
    void Sleep(uint32_t milliseconds) override;
    // Runs the watchdog checks due before `time` (or up to and including it), then sets the clock.
    void AdvanceTo(uint32_t time, bool includeTime);

    const ktpen::TabletProperties tablet_;
    std::unique_ptr<pz::ControlPanelBlock> settings_;
    std::unique_ptr<pz::WintabContextBlock> context_;
    ktpen::PenPipeline pipeline_;
    uint32_t nextWatchdogCheck_;
};

}  // namespace pzrig
