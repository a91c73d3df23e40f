// Replays a report script through the pipeline rig and picks out its effects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripted_pipeline.h"

namespace ktpen {

using pzrig::OfKind;

constexpr uint32_t kSystemAndMessages = wintab::CXO_SYSTEM | wintab::CXO_MESSAGES;

// A current, enabled context over the whole tablet in tablet units, with a window for its messages.
inline pzrig::PipelineSetup WithContext(uint32_t lcOptions = kSystemAndMessages) {
    pzrig::PipelineSetup setup;
    setup.withContext = true;
    setup.context.options = lcOptions;
    setup.context.outExtX = 10206;
    setup.context.outExtY = 7422;
    setup.context.clientWindow = 0x2000;
    return setup;
}

// The effects of the script's reports and of `runOnMs` after the last one.
inline std::vector<pzrig::Effect> Replay(const pzrig::PipelineSetup& setup, const std::string& script,
                                         uint32_t runOnMs = 0) {
    std::vector<pz::ScriptStep> steps;
    pz::ScriptError error;
    EXPECT_TRUE(pz::ParseReportScript(script, pz::ScriptDialect::Reports, steps, error)) << error.message;
    pzrig::ScriptedPipeline pipeline(setup);
    pipeline.Play(steps);
    if (runOnMs != 0) pipeline.RunOn(runOnMs);
    return pipeline.Effects();
}

inline std::vector<pzrig::Effect> Posts(const std::vector<pzrig::Effect>& effects, uint32_t message) {
    std::vector<pzrig::Effect> out;
    for (const pzrig::Effect& e : OfKind(effects, pzrig::Effect::Kind::Post))
        if (e.message == message) out.push_back(e);
    return out;
}

}  // namespace ktpen
