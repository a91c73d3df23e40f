// Replays a report script through the pipeline on the simulated clock and picks out its effects.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay_session.h"
#include "report_script.h"

namespace ktpen {

constexpr uint32_t kSystemAndMessages = wintab::CXO_SYSTEM | wintab::CXO_MESSAGES;

inline ReplayOptions WithContext(uint32_t lcOptions = kSystemAndMessages) {
    ReplayOptions options;
    options.withContext = true;
    options.contextOptions = lcOptions;
    options.outExtX = 10206;
    options.outExtY = 7422;
    options.tailMs = 0;
    return options;
}

inline std::vector<ReplayEvent> Replay(const ReplayOptions& options, const std::string& script) {
    std::vector<pz::ScriptStep> steps;
    pz::ScriptError error;
    EXPECT_TRUE(pz::ParseReportScript(script, pz::ScriptDialect::Reports, steps, error)) << error.message;
    ReplaySession session(options);
    session.Run(steps);
    return session.Events();
}

inline std::vector<ReplayEvent> OfKind(const std::vector<ReplayEvent>& events, ReplayEvent::Kind kind) {
    std::vector<ReplayEvent> out;
    for (const ReplayEvent& e : events)
        if (e.kind == kind) out.push_back(e);
    return out;
}

inline std::vector<ReplayEvent> Posts(const std::vector<ReplayEvent>& events, uint32_t message) {
    std::vector<ReplayEvent> out;
    for (const ReplayEvent& e : OfKind(events, ReplayEvent::Kind::Post))
        if (e.message == message) out.push_back(e);
    return out;
}

}  // namespace ktpen
