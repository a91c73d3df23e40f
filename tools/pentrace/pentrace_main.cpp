// pentrace: replays a report script through the pen pipeline on a simulated clock and prints every
// effect as one JSON object per line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "effect_json.h"
#include "replay_options.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "pentrace: %s\n", message.c_str());
    return 2;
}

}  // namespace

// Exit status is 0 after a full replay and 2 from Fail for bad arguments, an unreadable script or
// a script error.
int main(int argc, char** argv) {
    ktpen::CommandLine command;
    std::string error;
    if (!ktpen::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), command, error)) return Fail(error);

    std::stringstream text;
    // With no script path, the script is read from standard input.
    if (command.scriptPath.empty()) {
        text << std::cin.rdbuf();
    } else {
        // Binary mode passes the script's bytes through without line-end translation.
        std::ifstream file(command.scriptPath, std::ios::binary);
        if (!file) return Fail("cannot read " + command.scriptPath);
        text << file.rdbuf();
    }
    std::vector<pz::ScriptStep> steps;
    pz::ScriptError scriptError;
    // The script is parsed whole before anything is replayed, so an error stops the tool before
    // any effect is printed.
    if (!pz::ParseReportScript(text.str(), pz::ScriptDialect::Reports, steps, scriptError))
        return Fail("line " + std::to_string(scriptError.line) + ": " + scriptError.message);

    pzrig::ScriptedPipeline pipeline(command.options.setup);
    pipeline.Play(steps);
    // Keeps the simulated clock running for tailMs after the script, 1000 ms unless --tail says
    // otherwise.
    pipeline.RunOn(command.options.tailMs);
    // Effects are printed only after the replay has finished, one object per line.
    for (const pzrig::Effect& effect : pipeline.Effects()) std::printf("%s\n", ktpen::FormatEffectJson(effect).c_str());
    return 0;
}
