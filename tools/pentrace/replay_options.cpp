/*
 * Turns pentrace's arguments into a CommandLine. Flags set fields of the pipeline setup directly;
 * an option that takes a value finds its parser in a table, which checks the value and stores it;
 * one bare argument names the script. Numbers go through ParseInt, which accepts decimal,
 * hexadecimal or octal and rejects anything outside its range. The --disabled check waits until
 * every argument has been read, because --context may come after it.
 */
#include "replay_options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

namespace ktpen {
namespace {

bool ParseInt(const std::string& text, long long low, long long high, long long& value) {
    // Without this, strtoll would read an empty value as 0 and end at the terminator, so it would
    // pass.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll sets errno only on overflow, so errno is cleared first to catch ERANGE from this
    // call alone.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 0);
    // The end check rejects trailing text: "8x" fails, while "0x3ff" is read as 1023 in base 0.
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

// Comma-separated integers, exactly `count` of them.
bool ParseList(const std::string& text, size_t count, long long low, long long high, std::vector<long long>& values) {
    values.clear();
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        long long value;
        // When no comma is left, comma - start is huge and substr takes the rest. An empty piece,
        // as in "1,,2" or a trailing comma, fails ParseInt.
        if (!ParseInt(text.substr(start, comma - start), low, high, value)) return false;
        values.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return values.size() == count;
}

using ValueOption = std::function<bool(const std::string&, ReplayOptions&)>;

const std::map<std::string, ValueOption>& ValueOptions() {
    // Built once, on the first call.
    static const std::map<std::string, ValueOption> options = {
        {"--report-length",
         [](const std::string& v, ReplayOptions& o) {
             long long n;
             // The range check alone would let 9 through, so only 8 and 10 are accepted; "010" is
             // octal and reads as 8.
             if (!ParseInt(v, 8, 10, n) || (n != 8 && n != 10)) return false;
             o.setup.tablet.reportLength = static_cast<uint16_t>(n);
             return true;
         }},
        {"--pressure-max",
         [](const std::string& v, ReplayOptions& o) {
             long long n;
             if (!ParseInt(v, 511, 1023, n) || (n != 511 && n != 1023)) return false;
             o.setup.tablet.pressureMaximum = static_cast<uint16_t>(n);
             return true;
         }},
        {"--own-leave",
         [](const std::string& v, ReplayOptions& o) {
             long long n;
             if (!ParseInt(v, 0, 1, n)) return false;
             o.setup.tablet.ownLeaveReport = n == 1;
             return true;
         }},
        {"--area",
         [](const std::string& v, ReplayOptions& o) {
             std::vector<long long> a;
             if (!ParseList(v, 4, 0, 65535, a)) return false;
             o.setup.settings.area = {static_cast<uint16_t>(a[0]), static_cast<uint16_t>(a[1]),
                                      static_cast<uint16_t>(a[2]), static_cast<uint16_t>(a[3])};
             return true;
         }},
        {"--pressure-level",
         [](const std::string& v, ReplayOptions& o) {
             long long n;
             if (!ParseInt(v, 0, 65535, n)) return false;
             o.setup.settings.pressureLevel = static_cast<uint16_t>(n);
             return true;
         }},
        {"--context",
         [](const std::string& v, ReplayOptions& o) {
             std::vector<long long> c;
             // The range takes each value as either signed or unsigned 32-bit. For example,
             // 4294967295 passes and turns into -1 in an int32_t field on two's-complement
             // targets.
             if (!ParseList(v, 5, INT32_MIN, UINT32_MAX, c)) return false;
             o.setup.withContext = true;
             o.setup.context.options = static_cast<uint32_t>(c[0]);
             o.setup.context.outOrgX = static_cast<int32_t>(c[1]);
             o.setup.context.outOrgY = static_cast<int32_t>(c[2]);
             o.setup.context.outExtX = static_cast<int32_t>(c[3]);
             o.setup.context.outExtY = static_cast<int32_t>(c[4]);
             return true;
         }},
        {"--tail",
         [](const std::string& v, ReplayOptions& o) {
             long long n;
             if (!ParseInt(v, 0, 86400000, n)) return false;
             o.tailMs = static_cast<uint32_t>(n);
             return true;
         }},
    };
    return options;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& command, std::string& error) {
    bool disabled = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--no-settings") {
            command.options.setup.withSettings = false;
        } else if (arg == "--position-window") {
            command.options.setup.settings.positionWindow = kReplayPositionWindow;
        } else if (arg == "--disabled") {
            disabled = true;
        } else if (ValueOptions().count(arg)) {
            // A value option given as the last argument has no value and fails here.
            if (i + 1 >= args.size() || !ValueOptions().at(arg)(args[i + 1], command.options)) {
                error = "bad value for " + arg;
                return false;
            }
            // Skips the value that was just used.
            ++i;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        } else if (command.scriptPath.empty()) {
            command.scriptPath = arg;
        } else {
            error = "more than one script: " + arg;
            return false;
        }
    }
    if (disabled && !command.options.setup.withContext) {
        error = "--disabled needs --context";
        return false;
    }
    // Always set: without --disabled the context stays enabled.
    command.options.setup.context.enabled = !disabled;
    return true;
}

}  // namespace ktpen
