// The test build of the tablet service through the service manager, so that starts and stops take the
// service's own way.
#pragma once

#include <windows.h>

#include <string>

namespace simtest {

// ktpen-sim.exe as a program of this desktop (-d), where the test's hooks see the input it injects.
std::string DesktopServiceCommand();

// SERVICE_STOPPED ... SERVICE_RUNNING, or 0 when the state cannot be read; the service's process id too
// when asked.
DWORD ServiceState(SC_HANDLE service, DWORD* processId = nullptr);
// Waits until the service reaches `state`, dispatching this thread's messages meanwhile (its windows may
// be the service's clients); false after `timeoutMs`.
bool WaitForServiceState(SC_HANDLE service, DWORD state, DWORD timeoutMs);

// ktpen-sim.exe installed as "PzSuperPowerTablet" (demand start) for the life of the object; stopped and
// removed with it unless the test removed it itself.
class InstalledService {
  public:
    InstalledService();
    ~InstalledService();
    InstalledService(const InstalledService&) = delete;
    InstalledService& operator=(const InstalledService&) = delete;
    // nullptr when it cannot be installed, or is installed already.
    SC_HANDLE Handle() const { return service_; }
    // Marks the service for removal; true when the manager accepted.
    bool Remove();

  private:
    SC_HANDLE manager_ = nullptr;
    SC_HANDLE service_ = nullptr;
    bool removed_ = false;
};

}  // namespace simtest
