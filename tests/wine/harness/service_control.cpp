/*
 * Installs the test build of the tablet service with the service manager for the life of an
 * InstalledService. Its state is read with QueryServiceStatusEx. Waits dispatch this thread's
 * messages so client windows stay responsive.
 */
#include "service_control.h"

#include "child_process.h"
#include "raw_wintab_client.h"

namespace simtest {
namespace {

constexpr char kServiceName[] = "PzSuperPowerTablet";
constexpr DWORD kStopBudgetMs = 5000;

}  // namespace

// The program path is quoted so that directories containing spaces survive command-line parsing.
std::string DesktopServiceCommand() {
    return "\"" + ProgramPath("ktpen-sim.exe") + "\" -d";
}

// Returns 0 when the status cannot be queried, a value no real service state uses.
DWORD ServiceState(SC_HANDLE service, DWORD* processId) {
    SERVICE_STATUS_PROCESS status{};
    DWORD needed = 0;
    if (!QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status,
                              &needed))
        return 0;
    if (processId != nullptr) *processId = status.dwProcessId;
    return status.dwCurrentState;
}

bool WaitForServiceState(SC_HANDLE service, DWORD state, DWORD timeoutMs) {
    return rawwintab::PumpUntil([&] { return ServiceState(service) == state; }, timeoutMs);
}

InstalledService::InstalledService() {
    manager_ = OpenSCManagerA(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (manager_ == nullptr) return;
    const std::string path = ProgramPath("ktpen-sim.exe");
    // CreateServiceA fails when the name is installed already, leaving service_ nullptr.
    service_ = CreateServiceA(manager_, kServiceName, kServiceName, SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                              SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL, path.c_str(), nullptr, nullptr, nullptr,
                              nullptr, nullptr);
}

// Stops the service and waits up to five seconds for SERVICE_STOPPED before deleting it. It skips
// the delete when Remove already succeeded.
InstalledService::~InstalledService() {
    if (service_ != nullptr) {
        SERVICE_STATUS status{};
        ControlService(service_, SERVICE_CONTROL_STOP, &status);
        WaitForServiceState(service_, SERVICE_STOPPED, kStopBudgetMs);
        if (!removed_) DeleteService(service_);
        CloseServiceHandle(service_);
    }
    if (manager_ != nullptr) CloseServiceHandle(manager_);
}

bool InstalledService::Remove() {
    removed_ = DeleteService(service_) != FALSE;
    return removed_;
}

}  // namespace simtest
