/*
 * Turns a list of argument strings into ProbeOptions. Options without a value are flags that
 * switch a watch off; every other option consumes the next string. Numbers are bounded per option.
 * Cross-checks run only when no stroke file is being written.
 */
#include "probe_options.h"

#include <cstdlib>

namespace pzbench {
namespace {

bool ParseNumber(const std::string& text, uint32_t maximum, uint32_t& value) {
    char* end = nullptr;
    // Base 0 also reads a leading 0 as octal, so "010" gives 8.
    const unsigned long long parsed = std::strtoull(text.c_str(), &end, 0);  // decimal, or 0x hexadecimal
    // The empty check is needed because strtoull reports success on "". The '-' check rejects
    // negatives, which strtoull would otherwise wrap. A value that overflows comes back as the
    // largest unsigned value and fails the maximum check.
    if (text.empty() || text[0] == '-' || *end != '\0' || parsed > maximum) return false;
    value = static_cast<uint32_t>(parsed);
    return true;
}

}  // namespace

bool ParseProbeOptions(const std::vector<std::string>& args, ProbeOptions& options, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--no-wintab" || name == "--no-pointer") {
            (name == "--no-wintab" ? options.wintab : options.pointer) = false;
            continue;
        }
        // An unknown flag given last reaches this message instead of the bad-option one.
        if (i + 1 >= args.size()) {
            error = "missing value or unknown option " + name;
            return false;
        }
        const std::string& value = args[++i];
        uint32_t number = 0;
        if (name == "--script")
            options.scriptPath = value;
        else if (name == "--stamps")
            options.stampsPath = value;
        else if (name == "--summary")
            options.summaryPath = value;
        else if (name == "--duration" && ParseNumber(value, 0xFFFFFFFF, number) && number > 0)
            options.durationMs = number;
        else if (name == "--write-stroke")
            options.strokePath = value;
        else if (name == "--product" && ParseNumber(value, 0xFFFF, number))
            options.productId = static_cast<uint16_t>(number);
        else if (name == "--report-length" && ParseNumber(value, 0xFFFF, number))
            options.reportLength = static_cast<uint16_t>(number);
        else if (name == "--timeout-ms" && ParseNumber(value, 0xFFFFFFFF, number))
            options.timeoutMs = number;
        else if (name == "--settle-ms" && ParseNumber(value, 0xFFFFFFFF, number))
            options.settleMs = number;
        else if (name == "--reports" && ParseNumber(value, 1000000, number) && number > 0)
            options.strokeReports = number;
        else if (name == "--interval-ms" && ParseNumber(value, 1000, number) && number > 0)
            options.strokeIntervalMs = number;
        else {
            // A failed parse or a zero where zero is refused lands here, e.g. "--duration 0" gives
            // "bad option --duration 0".
            error = "bad option " + name + " " + value;
            return false;
        }
    }
    // Writing the stroke needs nothing else, so the watch checks below are skipped.
    if (!options.strokePath.empty()) return true;
    if (!options.wintab && !options.pointer) {
        error = "--no-wintab and --no-pointer leave nothing to watch";
        return false;
    }
    if (options.scriptPath.empty() != options.stampsPath.empty()) {
        error = "--script and --stamps go together";
        return false;
    }
    // Duration zero is the default, so without a script --duration must be given.
    if (options.scriptPath.empty() && options.durationMs == 0) {
        error = "--script and --stamps, or --duration, are needed";
        return false;
    }
    return true;
}

}  // namespace pzbench
