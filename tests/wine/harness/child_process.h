// Child processes of a test: the programs beside it, and the test program itself in a child role.
#pragma once

#include <windows.h>

#include <string>

namespace simtest {

// A child process, ended (if still running) and closed with the object.
class Child {
  public:
    explicit Child(const std::string& commandLine);
    // The same with the child's standard output and error written to the file `outputPath`.
    Child(const std::string& commandLine, const std::string& outputPath);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    bool Started() const { return process_ != nullptr; }
    DWORD ProcessId() const { return process_ != nullptr ? GetProcessId(process_) : 0; }
    HANDLE Process() const { return process_; }  // nullptr when it never started
    // Exit code, or STILL_ACTIVE when it did not end within `timeoutMs` (or never started).
    DWORD Wait(DWORD timeoutMs);

  private:
    HANDLE process_ = nullptr;
};

std::string ProgramPath(const char* fileName);  // a program beside the test
// The whole of a file, empty when there is none.
std::string FileText(const std::string& path);

// While it lives, the children a test starts write the event-log entries they make to their error output
// (Wine's event log is its debug channel "eventlog").
class EventLogToOutput {
  public:
    EventLogToOutput();
    ~EventLogToOutput();
    EventLogToOutput(const EventLogToOutput&) = delete;
    EventLogToOutput& operator=(const EventLogToOutput&) = delete;

  private:
    std::string previous_;
    bool hadPrevious_ = false;
};
// The command line that starts this test program again with `arguments`.
std::string SelfCommand(const std::string& arguments);
// Runs this test program again with `arguments`: its exit code, or STILL_ACTIVE when it did not start or
// end within `timeoutMs` (it is ended then).
DWORD RunSelf(const std::string& arguments, DWORD timeoutMs = 30000);

}  // namespace simtest
