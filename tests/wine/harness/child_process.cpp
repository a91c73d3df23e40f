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
    std::string line = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        process_ = process.hProcess;
    }
}

Child::Child(const std::string& commandLine, const std::string& outputPath) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE output = CreateFileA(outputPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) return;
    std::string line = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    PROCESS_INFORMATION process{};
    if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        CloseHandle(process.hThread);
        process_ = process.hProcess;
    }
    CloseHandle(output);
}

Child::~Child() {
    if (process_ == nullptr) return;
    if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) {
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
    return path.substr(0, path.find_last_of('\\') + 1) + fileName;
}

std::string SelfCommand(const std::string& arguments) {
    return "\"" + ThisProgram() + "\" " + arguments;
}

DWORD RunSelf(const std::string& arguments, DWORD timeoutMs) {
    return Child(SelfCommand(arguments)).Wait(timeoutMs);
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

EventLogToOutput::EventLogToOutput() {
    char value[256] = {};
    hadPrevious_ = GetEnvironmentVariableA("WINEDEBUG", value, sizeof value) > 0;
    previous_ = value;
    SetEnvironmentVariableA("WINEDEBUG", "-all,err+eventlog,warn+eventlog");
}

EventLogToOutput::~EventLogToOutput() {
    SetEnvironmentVariableA("WINEDEBUG", hadPrevious_ ? previous_.c_str() : nullptr);
}

}  // namespace simtest
