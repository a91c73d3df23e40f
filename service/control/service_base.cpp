/*
 * Drives the service through the control manager, or runs the same work on a thread of its own
 * where there is no manager or where -d or -f asks for it. ParseCommandLine either picks a console
 * command or starts normally. On NT the dispatcher calls ServiceMain, which registers
 * ControlHandler, reports start-pending, calls the derived Run and reports stopped once Run
 * returns. Both callbacks find the object through g_service, which the constructor sets. SetStatus
 * does nothing in process, and LogEvent writes under the service name, adding the user's SID when
 * one was found.
 */
#include "service_base.h"

#include "waitable_handle.h"

#include <cstdio>
#include <cstring>

namespace {
// The control manager's callbacks reach the single service object through this record.
CServiceBase* g_service = nullptr;

constexpr DWORD kStatusWaitHint = 3000;
// Event ids that LogEvent uses when none is given, one for each event type.
constexpr DWORD kDefaultErrorId = 0xC0000002;
constexpr DWORD kDefaultWarningId = 0x80000001;
constexpr DWORD kDefaultInformationId = 0x40000000;

// The value of -l or -p: the rest of the argument, or the next argument when the rest is empty.
char* TakeOptionValue(int argc, char** argv, int& index) {
    // "-lname" yields "name". "-l name" yields the next argument and advances index so the
    // caller's loop skips it. A final bare "-l" yields null.
    char* rest = argv[index] + 2;
    if (*rest != '\0') return rest;
    if (index + 1 < argc) return argv[++index];
    return nullptr;
}
}  // namespace

CServiceBase::CServiceBase(const char* serviceName, const char* displayName)
    : m_serviceName(serviceName), m_displayName(displayName != nullptr ? displayName : serviceName) {
    // A later instance replaces an earlier one here, and the destructor clears it only while it
    // still points at itself.
    g_service = this;
    m_status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    m_isNt = GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    if (m_isNt) LookUpUserSid();
}

CServiceBase::~CServiceBase() {
    if (g_service == this) g_service = nullptr;
    delete[] static_cast<BYTE*>(m_userSid);
    if (m_inProcessThread != nullptr) CloseHandle(m_inProcessThread);
}

// Resolves the account running the process to a SID and keeps a heap copy of exactly GetLengthSid
// bytes. Any failure leaves m_userSid null, and events then carry no user.
void CServiceBase::LookUpUserSid() {
    char user[256];
    DWORD userLength = sizeof user;
    if (!GetUserNameA(user, &userLength)) return;
    BYTE sid[4096];
    DWORD sidSize = sizeof sid;
    char domain[256];
    DWORD domainLength = sizeof domain;
    SID_NAME_USE use;
    if (!LookupAccountNameA(nullptr, user, sid, &sidSize, domain, &domainLength, &use) || !IsValidSid(sid)) return;
    DWORD length = GetLengthSid(sid);
    auto* copy = new BYTE[length];
    CopySid(length, copy, sid);
    m_userSid = copy;
}

BOOL CServiceBase::ParseCommandLine(int argc, char** argv) {
    enum class Action { Default, Install, Uninstall, Start, Stop } action = Action::Default;
    // Only the character after '-' counts, so "-install" acts as -i. A later action flag overrides
    // an earlier one, and -l and -p take effect wherever they appear before a -d or -f.
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') continue;
        switch (argv[i][1]) {
            case 'i':
                action = Action::Install;
                break;
            case 'u':
                action = Action::Uninstall;
                break;
            case 's':
                action = Action::Start;
                break;
            case 'e':
                action = Action::Stop;
                break;
            case 'd':
            case 'f':
                m_inProcess = TRUE;
                // Runs at once, so arguments after this one are never read.
                return RunInProcess(argc, argv, argv[i][1] == 'f');
            case 'l':
                m_accountName = TakeOptionValue(argc, argv, i);
                break;
            case 'p':
                m_password = TakeOptionValue(argc, argv, i);
                break;
            default:
                break;
        }
    }
    switch (action) {
        case Action::Install:
            return Install();
        case Action::Uninstall:
            return Uninstall();
        case Action::Start:
            return StartInstalledService();
        case Action::Stop:
            return StopInstalledService();
        case Action::Default:
            break;
    }
    // With no action, NT hands this thread to the dispatcher; elsewhere the work runs in process.
    if (m_isNt) return StartDispatcher();
    m_inProcess = TRUE;
    return RunInProcess(argc, argv, TRUE);
}

BOOL CServiceBase::StartDispatcher() {
    SERVICE_TABLE_ENTRYA table[] = {{const_cast<char*>(m_serviceName), ServiceMain}, {nullptr, nullptr}};
    // This call returns only after the service has stopped. A failure, such as a start from a
    // console rather than from the manager, is logged with the system's text.
    if (StartServiceCtrlDispatcherA(table)) return TRUE;
    char text[255];
    GetErrorText(text, sizeof text);
    LogEvent(text, EVENTLOG_ERROR_TYPE);
    return FALSE;
}

void WINAPI CServiceBase::ServiceMain(DWORD argc, char** argv) {
    CServiceBase* service = g_service;
    service->m_statusHandle = RegisterServiceCtrlHandlerA(service->m_serviceName, ControlHandler);
    if (service->m_statusHandle == nullptr) return;
    // Run is called only when the start-pending report succeeds. The stopped report follows
    // whenever registration succeeded.
    if (service->SetStatus(SERVICE_START_PENDING, kStatusWaitHint, 0)) service->Run(argc, argv);
    if (service->m_statusHandle != nullptr) service->SetStatus(SERVICE_STOPPED, kStatusWaitHint, 0);
}

void WINAPI CServiceBase::ControlHandler(DWORD control) {
    if (g_service != nullptr) g_service->HandleControl(control);
}

// Stop, pause and continue only record a pending state before calling the hook; interrogate
// re-sends whatever state is recorded.
void CServiceBase::HandleControl(DWORD control) {
    switch (control) {
        case SERVICE_CONTROL_STOP:
            m_status.dwCurrentState = SERVICE_STOP_PENDING;
            OnStop();
            break;
        case SERVICE_CONTROL_PAUSE:
            m_status.dwCurrentState = SERVICE_PAUSE_PENDING;
            OnPause();
            break;
        case SERVICE_CONTROL_CONTINUE:
            m_status.dwCurrentState = SERVICE_CONTINUE_PENDING;
            OnContinue();
            break;
        case SERVICE_CONTROL_INTERROGATE:
            SetStatus(m_status.dwCurrentState, kStatusWaitHint, 0);
            break;
        case SERVICE_CONTROL_SHUTDOWN:
            OnShutdown();
            break;
        default:
            break;
    }
}

BOOL CServiceBase::SetStatus(DWORD state, DWORD waitHint, DWORD specificCode) {
    if (m_inProcess) return TRUE;
    // While starting, no control is accepted; afterwards the set in m_runningControls applies,
    // which is stop alone by default.
    m_status.dwControlsAccepted = state == SERVICE_START_PENDING ? 0 : m_runningControls;
    m_status.dwCurrentState = state;
    m_status.dwWin32ExitCode = specificCode != 0 ? ERROR_SERVICE_SPECIFIC_ERROR : NO_ERROR;
    m_status.dwServiceSpecificExitCode = specificCode;
    m_status.dwWaitHint = waitHint;
    // Checkpoints keep rising over the object's life and are not reset by a running report. For
    // example, a start-pending gives 1 and a later stop-pending gives 2.
    if (state == SERVICE_RUNNING || state == SERVICE_STOPPED)
        m_status.dwCheckPoint = 0;
    else
        m_status.dwCheckPoint = static_cast<DWORD>(++m_checkPoint);
    BOOL ok = SetServiceStatus(m_statusHandle, &m_status);
    if (!ok) LogEvent("SetServiceStatus() failed", EVENTLOG_ERROR_TYPE);
    return ok;
}

// The third argument is unused. If CreateThread fails the result is still TRUE, and
// InProcessThread() stays null.
BOOL CServiceBase::RunInProcess(int argc, char** argv, BOOL) {
    m_inProcessArgc = argc;
    m_inProcessArgv = argv;
    m_inProcessThread = ktpen::KeepForWaiting(CreateThread(nullptr, 0, InProcessThreadProc, this, 0, nullptr));
    return TRUE;
}

DWORD WINAPI CServiceBase::InProcessThreadProc(void* parameter) {
    auto* service = static_cast<CServiceBase*>(parameter);
    service->Run(static_cast<DWORD>(service->m_inProcessArgc), service->m_inProcessArgv);
    return 0;
}

void CServiceBase::LogEvent(const char* text, WORD type, DWORD id) {
    // Saved first, before the event-log calls below can overwrite the thread's last error.
    m_lastError = GetLastError();
    if (id == static_cast<DWORD>(-1)) {
        id = type == EVENTLOG_ERROR_TYPE     ? kDefaultErrorId
             : type == EVENTLOG_WARNING_TYPE ? kDefaultWarningId
                                             : kDefaultInformationId;
    }
    HANDLE source = RegisterEventSourceA(nullptr, m_serviceName);
    if (source == nullptr) return;
    const char* strings[] = {text};
    ReportEventA(source, type, 0, id, m_userSid, 1, 0, strings, nullptr);
    DeregisterEventSource(source);
}

void LogServiceEvent(const char* text, WORD type) {
    if (g_service != nullptr) g_service->LogEvent(text, type);
}

// Runs once per object. It opens a new console, then rebinds stdout, stderr and stdin to it
// unbuffered, so the console commands' output appears at once.
void CServiceBase::OpenConsole() {
    if (m_consoleAttached) return;
    m_consoleAttached = TRUE;
    AllocConsole();
    if (freopen("CONOUT$", "w", stdout) != nullptr) setvbuf(stdout, nullptr, _IONBF, 0);
    if (freopen("CONOUT$", "w", stderr) != nullptr) setvbuf(stderr, nullptr, _IONBF, 0);
    if (freopen("CONIN$", "r", stdin) != nullptr) setvbuf(stdin, nullptr, _IONBF, 0);
}

void GetErrorText(char* buffer, DWORD size) {
    buffer[0] = '\0';
    char* message = nullptr;
    DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                       nullptr, GetLastError(), LANG_NEUTRAL, reinterpret_cast<char*>(&message), 0, nullptr);
    if (message == nullptr) return;
    // The last two characters, the line end, are dropped. For example, a 30-character message
    // copies 28 and needs a size of at least 44; otherwise the buffer stays empty.
    if (length >= 2 && length + 14 <= size) {
        std::memcpy(buffer, message, length - 2);
        buffer[length - 2] = '\0';
    }
    LocalFree(message);
}
