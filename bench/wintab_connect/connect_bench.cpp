// Wintab connection figures under Wine, with ktpen-sim.exe started beside it: how many contexts a program
// opens and closes per second through our Wintab32.dll, alone and with six threads that only wait on the
// sync event (as anyone may); and the service's memory with no connection and with every slot taken.
#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "child_process.h"
#include "client_table.h"
#include "process_footprint.h"
#include "raw_wintab_client.h"
#include "service_control.h"
#include "sim_tablet_harness.h"
#include "wintab_types.h"

namespace {

constexpr DWORD kRunMs = 3000;
constexpr int kHostileWaiters = 6;

struct Wintab {
    HMODULE module = LoadLibraryA("Wintab32.dll");
    template <typename F>
    F Find(const char* name) const {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    void*(WINAPI* Open)(HWND, wintab::LOGCONTEXTA*, BOOL) = Find<decltype(Open)>("WTOpenA");
    BOOL(WINAPI* Close)(void*) = Find<decltype(Close)>("WTClose");
    UINT(WINAPI* Info)(UINT, UINT, LPVOID) = Find<decltype(Info)>("WTInfoA");
};

volatile bool g_stopWaiting = false;

DWORD WINAPI WaitOnly(void*) {
    HANDLE sync = OpenEventA(SYNCHRONIZE, FALSE, "Global\\RmWintabConnectionRequestEvent_syn");
    while (sync != nullptr && !g_stopWaiting) WaitForSingleObject(sync, 100);
    if (sync != nullptr) CloseHandle(sync);
    return 0;
}

struct OpenRate {
    int opens = 0;
    int failures = 0;
    DWORD slowestMs = 0;
};

OpenRate MeasureOpens(const Wintab& api, HWND window) {
    wintab::LOGCONTEXTA context{};
    constexpr UINT kDefaultContext = 3;  // WTI_DEFCONTEXT
    api.Info(kDefaultContext, 0, &context);
    OpenRate rate;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kRunMs) {
        const DWORD before = GetTickCount();
        void* opened = api.Open(window, &context, FALSE);
        const DWORD taken = GetTickCount() - before;
        if (opened == nullptr) {
            ++rate.failures;
            continue;
        }
        api.Close(opened);
        ++rate.opens;
        if (taken > rate.slowestMs) rate.slowestMs = taken;
    }
    return rate;
}

void PrintRate(const char* what, const OpenRate& rate) {
    std::printf("%s: %.1f opens/s (%d in %lu ms, %d failed, slowest %lu ms)\n", what, rate.opens * 1000.0 / kRunMs,
                rate.opens, static_cast<unsigned long>(kRunMs), rate.failures,
                static_cast<unsigned long>(rate.slowestMs));
}

SIZE_T PrivateBytes(DWORD processId) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId);
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    const bool read = process != nullptr && GetProcessMemoryInfo(process, &counters, sizeof counters);
    if (process != nullptr) CloseHandle(process);
    return read ? counters.PagefileUsage : 0;
}

// The service's private memory, once it has held still for a moment.
SIZE_T SettledPrivateBytes(DWORD processId) {
    SIZE_T last = 0;
    for (int still = 0, round = 0; still < 3 && round < 30; ++round) {
        Sleep(100);
        const SIZE_T now = PrivateBytes(processId);
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

void MeasureMemory(DWORD serviceId) {
    const SIZE_T idle = SettledPrivateBytes(serviceId);
    const DWORD threads = simtest::ThreadCount(serviceId);
    // Window-less connections belong to no process's share: one program can fill every slot for the
    // few seconds the service gives a connection to name its window.
    std::vector<std::unique_ptr<rawwintab::RawClient>> clients;
    for (size_t i = 0; i < ktpen::kClientSlots; ++i) {
        clients.push_back(std::make_unique<rawwintab::RawClient>());
        if (!clients.back()->Connect()) break;
    }
    const SIZE_T full = SettledPrivateBytes(serviceId);
    std::printf(
        "service private memory: %lu KB idle (%lu threads), %lu KB with %u connections (%lu threads): "
        "%.1f KB per connection\n",
        static_cast<unsigned long>(idle / 1024), static_cast<unsigned long>(threads),
        static_cast<unsigned long>(full / 1024), static_cast<unsigned>(clients.size()),
        static_cast<unsigned long>(simtest::ThreadCount(serviceId)),
        clients.empty() ? 0.0 : (static_cast<double>(full) - idle) / 1024.0 / clients.size());
}

}  // namespace

int main() {
    simtest::EnsureSettingsFile();
    simtest::Child service(simtest::DesktopServiceCommand());
    if (!service.Started() || rawwintab::WaitForServer(10000) == 0) {
        std::printf("the service did not start\n");
        return 1;
    }
    Wintab api;
    HWND window = CreateWindowExA(0, "STATIC", "connect bench", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                                  nullptr, nullptr);
    if (api.Open == nullptr || window == nullptr) {
        std::printf("no Wintab32.dll or no window\n");
        return 1;
    }
    PrintRate("alone", MeasureOpens(api, window));
    std::vector<HANDLE> waiters;
    for (int i = 0; i < kHostileWaiters; ++i)
        waiters.push_back(CreateThread(nullptr, 0, WaitOnly, nullptr, 0, nullptr));
    Sleep(300);
    PrintRate("with 6 threads waiting on the sync event", MeasureOpens(api, window));
    g_stopWaiting = true;
    for (HANDLE waiter : waiters) {
        WaitForSingleObject(waiter, 5000);
        CloseHandle(waiter);
    }
    Sleep(3500);  // the waiters' last abandoned turns are closed
    MeasureMemory(service.ProcessId());
    DestroyWindow(window);
    return 0;
}
