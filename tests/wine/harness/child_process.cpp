/*
 * Starts child processes for tests and owns each one's process handle, ending a child that is
 * still running when its Child object goes. Program paths are built from the directory of the
 * running executable. EventLogSince remembers a log file's size so that Text later returns only
 * what was appended.
 */
#include "child_process.h"

#include <fstream>
#include <iterator>

namespace simtest {
namespace {

std::string ThisProgram() {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

}  // namespace

Child::Child(const std::string& commandLine) {
    // CreateProcessA may write into its command-line buffer, so it gets a copy.
    std::string line = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        process_ = process.hProcess;
    }
}

Child::~Child() {
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
        // A child that is still running is ended with exit code 99, then awaited before its handle
        // closes.
        TerminateProcess(process_, 99);
        WaitForSingleObject(process_, 10000);
    }
    CloseHandle(process_);
}

DWORD Child::Wait(DWORD timeoutMs) {
    DWORD code = STILL_ACTIVE;
    if (process_ != nullptr && WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process_, &code);
    return code;
}

std::string ProgramPath(const char* fileName) {
    const std::string path = ThisProgram();
    // With no backslash, npos + 1 wraps to 0 and the bare file name is returned.
    return path.substr(0, path.find_last_of('\\') + 1) + fileName;
}

std::string SelfCommand(const std::string& arguments) {
    return "\"" + ThisProgram() + "\" " + arguments;
}

DWORD RunSelf(const std::string& arguments, DWORD timeoutMs) {
    // The temporary Child ends a child that is still running once Wait returns.
    return Child(SelfCommand(arguments)).Wait(timeoutMs);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

EventLogSince::EventLogSince() {
    char unixPath[MAX_PATH] = {};
    if (GetEnvironmentVariableA("PZ_EVENT_LOG", unixPath, sizeof unixPath) == 0) return;
    // Wine's drive Z: is the root of the file system.
    path_ = std::string("Z:") + unixPath;
    for (char& c : path_)
        if (c == '/') c = '\\';
    start_ = FileText(path_).size();
}

std::string EventLogSince::Text() const {
    const std::string text = FileText(path_);
    return text.size() > start_ ? text.substr(start_) : std::string();
}

}  // namespace simtest
