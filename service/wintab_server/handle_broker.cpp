#include "handle_broker.h"

#include "broker_token.h"
#include "object_security.h"

namespace ktpen {
namespace {

// What this process keeps of its handle on the broker: placing and closing handles there, ending it.
constexpr DWORD kKeptBrokerAccess = PROCESS_DUP_HANDLE | PROCESS_TERMINATE | SYNCHRONIZE;

HANDLE AsHandle(uint32_t value) {
    return reinterpret_cast<HANDLE>(static_cast<intptr_t>(static_cast<int32_t>(value)));
}

// A job whose last handle's closing ends its processes: the broker cannot outlive the service.
HANDLE CreateKillOnCloseJob() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    if (job == nullptr) return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) return job;
    CloseHandle(job);
    return nullptr;
}

// This program's own image, suspended before it runs a single instruction: no standard handles, no
// console, nothing inherited.
bool CreateSuspendedImage(HANDLE token, PROCESS_INFORMATION& created) {
    char path[MAX_PATH + 2] = "\"";
    const DWORD length = GetModuleFileNameA(nullptr, path + 1, MAX_PATH - 1);
    if (length == 0 || length >= MAX_PATH - 1) return false;
    path[length + 1] = '"';
    path[length + 2] = '\0';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    return CreateProcessAsUserA(token, nullptr, path, nullptr, nullptr, FALSE, CREATE_SUSPENDED | DETACHED_PROCESS,
                                nullptr, nullptr, &startup, &created) != FALSE;
}

}  // namespace

bool HandleBroker::Start(bool openToEveryone) {
    Stop();
    if (StartProcess(openToEveryone)) return true;
    processId_ = GetCurrentProcessId();
    holdsOwn_ = true;
    return false;
}

bool HandleBroker::StartProcess(bool openToEveryone) {
    HANDLE token = CreateBrokerToken();
    if (token == nullptr) return false;
    PROCESS_INFORMATION created{};
    const bool started = CreateSuspendedImage(token, created);
    CloseHandle(token);
    if (!started) return false;
    CloseHandle(created.hThread);  // never resumed, never needed
    job_ = CreateKillOnCloseJob();
    // Without the job (an older system where the service already runs in a job) Stop still ends it.
    if (job_ != nullptr && !AssignProcessToJobObject(job_, created.hProcess)) {
        CloseHandle(job_);
        job_ = nullptr;
    }
    bool ready = !openToEveryone || pz::GrantEveryoneOnProcess(created.hProcess, pz::kHandleBrokerProcessAccess);
    ready = ready && DuplicateHandle(GetCurrentProcess(), created.hProcess, GetCurrentProcess(), &process_,
                                     kKeptBrokerAccess, FALSE, 0);
    if (!ready) {
        TerminateProcess(created.hProcess, 0);
        process_ = nullptr;
    }
    CloseHandle(created.hProcess);
    if (!ready) {
        Stop();
        return false;
    }
    processId_ = created.dwProcessId;
    return true;
}

void HandleBroker::Stop() {
    if (holdsOwn_)
        for (const Retired& copy : retired_) Remove(copy.value);
    if (process_ != nullptr) {
        TerminateProcess(process_, 0);
        CloseHandle(process_);
    }
    if (job_ != nullptr) CloseHandle(job_);
    process_ = nullptr;
    job_ = nullptr;
    processId_ = 0;
    holdsOwn_ = false;
    retired_.clear();  // they went with the broker
}

uint32_t HandleBroker::Place(HANDLE own, DWORD access) {
    if (process_ == nullptr && !holdsOwn_) return 0;
    HANDLE target = process_ != nullptr ? process_ : GetCurrentProcess();
    HANDLE copy = nullptr;
    if (!DuplicateHandle(GetCurrentProcess(), own, target, &copy, access, FALSE, 0)) return 0;
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(copy));
}

void HandleBroker::Remove(uint32_t value) {
    // After Stop the values name nothing any more; in this process they could name something else.
    if (value == 0 || (process_ == nullptr && !holdsOwn_)) return;
    HANDLE target = process_ != nullptr ? process_ : GetCurrentProcess();
    // Closed by taking it over: Wine closes another process's handle only on the way to a process that
    // receives it.
    HANDLE taken = nullptr;
    if (DuplicateHandle(target, AsHandle(value), GetCurrentProcess(), &taken, 0, FALSE,
                        DUPLICATE_CLOSE_SOURCE | DUPLICATE_SAME_ACCESS) &&
        taken != nullptr)
        CloseHandle(taken);
}

void HandleBroker::RemoveLater(uint32_t value) {
    if (value != 0) retired_.push_back({value, GetTickCount()});
}

DWORD HandleBroker::RemoveDue() {
    while (!retired_.empty()) {
        const DWORD age = GetTickCount() - retired_.front().since;
        if (age < kRetireMs) return kRetireMs - age;
        Remove(retired_.front().value);
        retired_.pop_front();
    }
    return INFINITE;
}

}  // namespace ktpen
