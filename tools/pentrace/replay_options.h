// Command-line options of pentrace.
#pragma once

#include <string>
#include <vector>

#include "scripted_pipeline.h"

namespace ktpen {

// Window handles the simulated blocks carry.
constexpr uint32_t kReplayPositionWindow = 0x1000;
constexpr uint32_t kReplayClientWindow = 0x2000;

struct ReplayOptions {
    ReplayOptions() { setup.context.clientWindow = kReplayClientWindow; }
    pzrig::PipelineSetup setup;
    uint32_t tailMs = 1000;  // how long the replay runs on after the last report
};

struct CommandLine {
    ReplayOptions options;
    std::string scriptPath;  // empty: standard input
};

// Returns false with a one-line message for an unknown or malformed option.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& command, std::string& error);

}  // namespace ktpen
