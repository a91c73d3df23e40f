#include "scripted_pipeline.h"

#include <cstring>

namespace pzrig {
namespace {

// The watchdog thread waits 200 ms between checks, and 500 ms more after one that declared the pen gone.
constexpr uint32_t kWatchdogPeriodMs = 200;
constexpr uint32_t kWatchdogRestMs = 500;

}  // namespace

ScriptedPipeline::ScriptedPipeline(const PipelineSetup& setup)
    : tablet_(setup.tablet), pipeline_(*this), nextWatchdogCheck_(kWatchdogPeriodMs) {
    if (setup.withSettings) {
        settings_ = MakeSettingsBlock(setup.settings);
        pipeline_.SetSettingsView(settings_.get());
    }
    if (setup.withContext) {
        context_ = MakeContextBlock(setup.context);
        pipeline_.SetCurrentContext(context_.get());
    }
    pipeline_.SetPacketObserver(this);
    pipeline_.OnTabletOpened(setup.tablet);
    pipeline_.StartReading();
}

ScriptedPipeline::~ScriptedPipeline() = default;

void ScriptedPipeline::AdvanceTo(uint32_t time, bool includeTime) {
    // Only tablets without their own leave report have a watchdog.
    if (!tablet_.ownLeaveReport) {
        while (nextWatchdogCheck_ < time || (includeTime && nextWatchdogCheck_ == time)) {
            SetNow(nextWatchdogCheck_);
            const bool fired = pipeline_.WatchdogCheck();
            nextWatchdogCheck_ += fired ? kWatchdogRestMs + kWatchdogPeriodMs : kWatchdogPeriodMs;
        }
    }
    if (time > Now()) SetNow(time);
}

void ScriptedPipeline::Play(const std::vector<pz::ScriptStep>& steps, const std::vector<bool>* delivered) {
    uint32_t scheduled = 0;
    uint32_t report = 0;
    for (const pz::ScriptStep& step : steps) {
        scheduled += step.delayMs;
        // A report whose time has passed (during an eraser flip) is processed at once; a watchdog check
        // in the same millisecond as a report runs after it.
        AdvanceTo(scheduled, false);
        if (step.kind != pz::ScriptStepKind::Report) continue;
        const bool sent = delivered == nullptr || (report < delivered->size() && (*delivered)[report]);
        // The reader drops a read that is not exactly one report long.
        if (sent && step.bytes.size() == tablet_.reportLength && step.bytes.size() <= ktpen::kReportBufferSize) {
            uint8_t buffer[ktpen::kReportBufferSize] = {};
            std::memcpy(buffer, step.bytes.data(), step.bytes.size());
            pipeline_.OnReportReceived(buffer, step.bytes.size());
        }
        SetReportIndex(++report);
    }
}

void ScriptedPipeline::RunOn(uint32_t milliseconds) {
    AdvanceTo(Now() + milliseconds, true);
}

void ScriptedPipeline::Sleep(uint32_t milliseconds) {
    AdvanceTo(Now() + milliseconds, false);
}

}  // namespace pzrig
