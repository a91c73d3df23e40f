// latency_floor.exe: the floor under the end-to-end latency, the same hops between processes with no
// work of the suite on them. A record written to a message-mode pipe is read by another process (as
// simhid's reports are read by the service), which either posts a message to a window of a third
// process (as the service posts WT_PACKET) or injects a pointer move that a low-level hook there sees (as
// the service moves the pointer). The writing and the watching share one process; the forwarder is a
// second one. A third run posts the same way to a window whose thread has a message hook (WH_GETMESSAGE)
// that only passes each message on: the cost of any library that must see a message as the program takes
// it, apart from the floor.
//
//   latency_floor --measure [--reports N] [--interval-ms MS]   writes N records for each path, one every
//                MS, once a forwarder has connected; prints "ready" first and the findings at the end
//   latency_floor --forward   connects to the measuring process and forwards every record until it ends
//
// Findings, as key=value lines: floor_post_samples, floor_post_missing, floor_post_p50_ms,
// floor_post_p99_ms, floor_post_max_ms, and the same for floor_move_ and hooked_post_ (the post to the
// hooked thread; not a floor, a reference beside it).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "latency_report.h"
#include "pointer_watch.h"

namespace {

constexpr char kPipeName[] = "\\\\.\\pipe\\PzLatencyFloor";
constexpr char kSinkClass[] = "PzLatencyFloorSink";
constexpr UINT kFloorMessage = WM_APP + 0x50;
constexpr DWORD kConnectTimeoutMs = 60000;
constexpr DWORD kSettleMs = 1000;
constexpr uint8_t kPost = 'P', kMove = 'M', kHookedPost = 'H';

// One record: the path and the record's number.
struct Record {
    uint8_t path;
    uint8_t unused[3];
    uint32_t index;
};

// The pixel of the index-th move: every move lands on a new pixel, away from where the pointer stood.
POINT MovePixel(uint32_t index) {
    return POINT{static_cast<LONG>(100 + index % 500), static_cast<LONG>(100 + (index / 500) % 400)};
}

// ---- the forwarder ----

void Forward(const Record& record, HWND sink) {
    if (record.path == kPost || record.path == kHookedPost) {
        PostMessageA(sink, kFloorMessage, record.index, record.path);
        return;
    }
    const POINT pixel = MovePixel(record.index);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The middle of the pixel in 0..65535 over the virtual desktop.
    const DWORD dx = static_cast<DWORD>(((pixel.x - left) * 65536 + 32768) / width);
    const DWORD dy = static_cast<DWORD>(((pixel.y - top) * 65536 + 32768) / height);
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK, dx, dy, 0, 0);
}

// Reads as the service's reader thread does: overlapped reads at time-critical priority.
int RunForwarder() {
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    HANDLE pipe = INVALID_HANDLE_VALUE;
    const DWORD start = GetTickCount();
    while ((pipe = CreateFileA(kPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED,
                               nullptr)) == INVALID_HANDLE_VALUE) {
        if (GetTickCount() - start > kConnectTimeoutMs) return 1;
        Sleep(50);
    }
    DWORD mode = PIPE_READMODE_MESSAGE;
    SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr);
    HWND sink = FindWindowA(kSinkClass, nullptr);
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    for (;;) {
        Record record{};
        OVERLAPPED overlapped{};
        overlapped.hEvent = event;
        DWORD received = 0;
        if (!ReadFile(pipe, &record, sizeof record, nullptr, &overlapped) && GetLastError() != ERROR_IO_PENDING) break;
        if (!GetOverlappedResult(pipe, &overlapped, &received, TRUE) || received != sizeof record) break;
        Forward(record, sink);
    }
    CloseHandle(event);
    CloseHandle(pipe);
    return 0;
}

// ---- the measuring side ----

struct Arrivals {
    std::vector<int64_t> posted;  // by record number; 0 until it arrived
    std::vector<int64_t> hooked;  // the same for the posts to the hooked thread
};
Arrivals* g_arrivals = nullptr;

LRESULT CALLBACK SinkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kFloorMessage) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        std::vector<int64_t>& arrived = lParam == kHookedPost ? g_arrivals->hooked : g_arrivals->posted;
        if (wParam < arrived.size()) arrived[wParam] = now.QuadPart;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

struct Sink {
    HANDLE thread = nullptr;
    DWORD threadId = 0;
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
};

DWORD WINAPI SinkThread(void* parameter) {
    auto* sink = static_cast<Sink*>(parameter);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SinkProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kSinkClass;
    RegisterClassA(&windowClass);
    CreateWindowExA(0, kSinkClass, "latency_floor", WS_OVERLAPPEDWINDOW, 0, 0, 200, 120, nullptr, nullptr,
                    windowClass.hInstance, nullptr);
    SetEvent(sink->ready);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}

// Looks at each message taken from the sink's queue and passes it on, as a library's hook would.
LRESULT CALLBACK PassOn(int code, WPARAM removal, LPARAM lParam) {
    return CallNextHookEx(nullptr, code, removal, lParam);
}

// Writes `count` records of `path`, stamping each just before its write, as simhid does.
bool WriteRecords(HANDLE pipe, uint8_t path, uint32_t count, DWORD intervalMs, std::vector<int64_t>& written) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    written.assign(count, 0);
    bool ok = true;
    LARGE_INTEGER frequency, next, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&next);
    for (uint32_t i = 0; i < count && ok; ++i) {
        next.QuadPart += frequency.QuadPart * intervalMs / 1000;
        do {
            QueryPerformanceCounter(&now);
            if (now.QuadPart < next.QuadPart)
                Sleep(static_cast<DWORD>((next.QuadPart - now.QuadPart) * 1000 / frequency.QuadPart));
        } while (now.QuadPart < next.QuadPart);
        Record record{path, {}, i};
        OVERLAPPED overlapped{};
        overlapped.hEvent = event;
        DWORD done = 0;
        QueryPerformanceCounter(&now);
        written[i] = now.QuadPart;
        ok = (WriteFile(pipe, &record, sizeof record, nullptr, &overlapped) || GetLastError() == ERROR_IO_PENDING) &&
             GetOverlappedResult(pipe, &overlapped, &done, TRUE);
    }
    CloseHandle(event);
    return ok;
}

void PrintPath(const char* name, const std::vector<double>& latencies, size_t missing) {
    const pzbench::Percentiles p = pzbench::Summarize(latencies);
    std::printf("%s_samples=%zu\n%s_missing=%zu\n", name, p.count, name, missing);
    std::printf("%s_p50_ms=%.3f\n%s_p99_ms=%.3f\n%s_max_ms=%.3f\n", name, p.p50 / 1000, name, p.p99 / 1000, name,
                p.max / 1000);
}

int RunMeasure(uint32_t reports, DWORD intervalMs) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    Arrivals arrivals;
    arrivals.posted.assign(reports, 0);
    arrivals.hooked.assign(reports, 0);
    g_arrivals = &arrivals;
    Sink sink;
    sink.thread = CreateThread(nullptr, 0, SinkThread, &sink, 0, &sink.threadId);
    WaitForSingleObject(sink.ready, INFINITE);
    PointerWatch pointer(reports + 1024);
    if (!pointer.Start()) {
        std::fprintf(stderr, "latency_floor: cannot install the mouse hook\n");
        return 1;
    }
    SetCursorPos(1, 1);
    HANDLE pipe = CreateNamedPipeA(kPipeName, PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                   PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    if (!ConnectNamedPipe(pipe, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return 1;

    std::vector<int64_t> postWritten, moveWritten, hookedWritten;
    bool ok = WriteRecords(pipe, kPost, reports, intervalMs, postWritten) &&
              WriteRecords(pipe, kMove, reports, intervalMs, moveWritten);
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, PassOn, nullptr, sink.threadId);
    ok = ok && hook != nullptr && WriteRecords(pipe, kHookedPost, reports, intervalMs, hookedWritten);
    Sleep(kSettleMs);
    CloseHandle(pipe);  // the forwarder ends
    pointer.Stop();
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    PostThreadMessageA(sink.threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(sink.thread, INFINITE);
    if (!ok) return 1;

    const auto ms = [&](int64_t ticks) { return static_cast<double>(ticks) * 1e6 / frequency.QuadPart; };
    std::vector<double> posted, moved, hooked;
    for (uint32_t i = 0; i < reports; ++i) {
        if (arrivals.posted[i] != 0) posted.push_back(ms(arrivals.posted[i] - postWritten[i]));
        if (arrivals.hooked[i] != 0) hooked.push_back(ms(arrivals.hooked[i] - hookedWritten[i]));
    }
    // Moves pair in order with the pixel each was sent to.
    std::vector<pzbench::Expected> expected;
    for (uint32_t i = 0; i < reports; ++i) expected.push_back({i, 0, MovePixel(i).x, MovePixel(i).y, false});
    const pzbench::Alignment moves = pzbench::Align(expected, pointer.Arrivals(), pzbench::kPixelTolerance);
    for (const pzbench::Pair& pair : moves.pairs) moved.push_back(ms(pair.stamp - moveWritten[pair.report]));
    PrintPath("floor_post", posted, reports - posted.size());
    PrintPath("floor_move", moved, moves.missingReports.size());
    PrintPath("hooked_post", hooked, reports - hooked.size());
    return posted.size() == reports && moves.missingReports.empty() && hooked.size() == reports ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t reports = 10000;
    DWORD intervalMs = 5;
    bool measure = false, forward = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--measure") {
            measure = true;
        } else if (arg == "--forward") {
            forward = true;
        } else if (arg == "--reports" && i + 1 < argc) {
            reports = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--interval-ms" && i + 1 < argc) {
            intervalMs = static_cast<DWORD>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "latency_floor: unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    if (measure == forward || reports == 0 || intervalMs == 0) {
        std::fprintf(stderr, "usage: latency_floor --measure [--reports N] [--interval-ms MS] | --forward\n");
        return 2;
    }
    return forward ? RunForwarder() : RunMeasure(reports, intervalMs);
}
