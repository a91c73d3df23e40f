// Child processes of a test: the programs beside it, and the test program itself in a child role.
#pragma once

#include <windows.h>

#include <string>

namespace simtest {

// A child process, ended (if still running) and closed with the object.
class Child {
  public:
    explicit Child(const std::string& commandLine);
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

// The event-log entries written since it was made, by this test and the programs it starts. Under Wine
// they are lines of its debug output that the test's runner collects in the file PZ_EVENT_LOG names
// (tools/wine-run.sh); Available() is false when the test runs without it.
class EventLogSince {
  public:
    EventLogSince();
    bool Available() const { return !path_.empty(); }
    std::string Text() const;

  private:
    std::string path_;
    size_t start_ = 0;
};
// The command line that starts this test program again with `arguments`.
std::string SelfCommand(const std::string& arguments);
// Runs this test program again with `arguments`: its exit code, or STILL_ACTIVE when it did not start or
// end within `timeoutMs` (it is ended then).
DWORD RunSelf(const std::string& arguments, DWORD timeoutMs = 30000);

}  // namespace simtest
