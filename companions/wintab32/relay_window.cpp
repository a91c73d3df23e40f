#include "relay_window.h"

#include <vector>

#include "context_registry.h"
#include "hop_stamps.h"
#include "wintab_constants.h"

namespace wt32 {
namespace {

constexpr char kClassName[] = "PzWintabRelay";

struct Relay {
    HWND window;
    DWORD thread;
    int contexts;
    HHOOK hook;         // on a program's thread: handles the service's messages as they are taken from the queue
    int postedBatches;  // batches of the program's messages posted whose end marker was not taken yet
};

// Posted to a relay window after a batch of the program's messages: once it is taken, they are too.
constexpr UINT kPostedBatchTaken = WM_APP + 0x7F;

// The relay windows in use, under the registry's lock.
std::vector<Relay>& Relays() {
    static std::vector<Relay> relays;
    return relays;
}

HANDLE g_thread = nullptr;  // the library's own relay thread, while it has contexts
DWORD g_threadId = 0;
HWND g_threadWindow = nullptr;

// One of the program's messages, with where and how it goes.
struct Delivery {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

bool Deliverable(const OpenContext& context, const ProgramMessage& message, Delivery& out) {
    const UINT base = context.state.Context().lcMsgBase;
    const auto handle = static_cast<LPARAM>(context.handle);
    if (context.window == nullptr) return false;
    switch (message.kind) {
        case ProgramMessage::Kind::Packet:
            if (!(context.state.Context().lcOptions & wintab::CXO_MESSAGES)) return false;
            out = {context.window, base + kMsgPacket, message.value, handle};
            return true;
        case ProgramMessage::Kind::Proximity:
            out = {context.window, base + kMsgProximity, static_cast<WPARAM>(handle),
                   static_cast<LPARAM>(message.value)};
            return true;
        case ProgramMessage::Kind::CursorChange:
            out = {context.window, base + kMsgCsrChange, message.value, handle};
            return true;
    }
    return false;
}

// The program's messages for one of the service's: WT_PACKET (1, ContextId), WT_PROXIMITY (ContextId,
// proximity), WT_CSRCHANGE (1, ContextId). The service's WT_CSRCHANGE is not passed on: the library
// posts its own with each session's enter.
std::vector<Delivery> ProgramMessagesFor(UINT message, WPARAM wParam, LPARAM lParam) {
    std::vector<Delivery> deliveries;
    if (message == wintab::WT_CSRCHANGE) return deliveries;
    {
        RegistryLock lock;
        const uint32_t contextId = static_cast<uint32_t>(message == wintab::WT_PROXIMITY ? wParam : lParam);
        OpenContext* context = FindContextById(contextId);
        if (context == nullptr) return deliveries;
        std::vector<wintab::PACKET> snapshot;
        if (context->link.ReadQueue(snapshot, &context->state.Taken())) context->state.Accept(snapshot);
        std::vector<ProgramMessage> messages;
        if (message == wintab::WT_PACKET)
            context->state.OnServicePacket(messages);
        else
            context->state.OnServiceProximity((lParam & 0xFFFF) != 0, messages);
        Delivery d{};
        for (const ProgramMessage& m : messages)
            if (Deliverable(*context, m, d)) deliveries.push_back(d);
    }
    return deliveries;
}

// The bench's stamps of a packet the library took at `taken` and has now made the program's WT_PACKET of
// (`serial` is that message's wParam).
void StampHandedOver(WPARAM serial, int64_t taken) {
    pzhops::Stamp(pzhops::kTaken, static_cast<uint32_t>(serial), taken);
    pzhops::Stamp(pzhops::kHandedOver, static_cast<uint32_t>(serial), pzhops::Now());
}

// The program's messages are posted, as Wintab posts them: a program may take them out of its own loop.
void HandleServiceMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int64_t taken = pzhops::Now();
    for (const Delivery& d : ProgramMessagesFor(message, wParam, lParam)) {
        PostMessageA(d.window, d.message, d.wParam, d.lParam);
        if (message == wintab::WT_PACKET && d.message == message) StampHandedOver(d.wParam, taken);
    }
}

bool IsServiceMessage(UINT message) {
    return message == wintab::WT_PACKET || message == wintab::WT_PROXIMITY || message == wintab::WT_CSRCHANGE;
}

// Under the registry's lock.
Relay* FindRelay(HWND window) {
    for (Relay& relay : Relays())
        if (relay.window == window) return &relay;
    return nullptr;
}

// A service's message taken from the queue of the program's thread becomes the program's message in its
// place when it makes exactly one of the same number (a packet, with the default message base) and no
// posted message of the program can still be ahead of it: the program gets it from the same call to
// GetMessage or PeekMessage, as if it had been posted, with no second trip through the queue. Otherwise
// the program's messages are posted, with a marker behind them, and a WM_NULL is left in its place.
void TakeServiceMessage(MSG& msg) {
    const int64_t taken = pzhops::Now();
    const std::vector<Delivery> deliveries = ProgramMessagesFor(msg.message, msg.wParam, msg.lParam);
    RegistryLock lock;
    Relay* relay = FindRelay(msg.hwnd);
    if (relay != nullptr && relay->postedBatches == 0 && deliveries.size() == 1 &&
        deliveries[0].message == msg.message) {
        msg.hwnd = deliveries[0].window;
        msg.wParam = deliveries[0].wParam;
        msg.lParam = deliveries[0].lParam;
        if (msg.message == wintab::WT_PACKET) StampHandedOver(msg.wParam, taken);
        return;
    }
    msg.message = WM_NULL;
    if (deliveries.empty()) return;
    for (const Delivery& d : deliveries) PostMessageA(d.window, d.message, d.wParam, d.lParam);
    if (relay != nullptr && PostMessageA(relay->window, kPostedBatchTaken, 0, 0)) ++relay->postedBatches;
}

void OnPostedBatchTaken(MSG& msg) {
    msg.message = WM_NULL;
    RegistryLock lock;
    Relay* relay = FindRelay(msg.hwnd);
    if (relay != nullptr && relay->postedBatches > 0) --relay->postedBatches;
}

bool IsRelayWindow(HWND window) {
    RegistryLock lock;
    return FindRelay(window) != nullptr;
}

// The service's messages carry the default Wintab numbers, which are the program's own too: a program that
// picks WT_PACKET out of its message loop without dispatching it would take the service's message for the
// relay window on its thread as well. So each one is handled as it leaves the queue.
LRESULT CALLBACK TakenFromQueue(int code, WPARAM removal, LPARAM lParam) {
    auto* msg = reinterpret_cast<MSG*>(lParam);
    const bool ours = IsServiceMessage(msg->message) || msg->message == kPostedBatchTaken;
    if (code == HC_ACTION && removal == PM_REMOVE && ours && IsRelayWindow(msg->hwnd)) {
        if (msg->message == kPostedBatchTaken)
            OnPostedBatchTaken(*msg);
        else
            TakeServiceMessage(*msg);
    }
    return CallNextHookEx(nullptr, code, removal, lParam);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsServiceMessage(message)) {
        HandleServiceMessage(message, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// This library's module: the class belongs to it, so that it can be unregistered before an unload.
HINSTANCE LibraryInstance() {
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(reinterpret_cast<void*>(&Procedure), &info, sizeof info);
    return static_cast<HINSTANCE>(info.AllocationBase);
}

HWND MakeWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = LibraryInstance();
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);  // fails harmlessly while a relay window exists
    return CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, windowClass.hInstance, nullptr);
}

DWORD WINAPI Thread(void* ready) {
    g_threadWindow = MakeWindow();
    SetEvent(static_cast<HANDLE>(ready));
    if (g_threadWindow == nullptr) return 1;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    DestroyWindow(g_threadWindow);
    return 0;
}

HWND StartThread() {
    if (g_thread != nullptr) return g_threadWindow;
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    g_thread = CreateThread(nullptr, 0, Thread, ready, 0, &g_threadId);
    if (g_thread != nullptr) {
        // Packets are the program's pen strokes: move them on as soon as the service posts.
        SetThreadPriority(g_thread, THREAD_PRIORITY_HIGHEST);
        WaitForSingleObject(ready, INFINITE);
    }
    CloseHandle(ready);
    return g_threadWindow;
}

void StopThread() {
    if (g_thread == nullptr) return;
    if (g_threadWindow != nullptr) PostMessageA(g_threadWindow, WM_QUIT, 0, 0);
    WaitForSingleObject(g_thread, 5000);
    CloseHandle(g_thread);
    g_thread = nullptr;
    g_threadWindow = nullptr;
}

}  // namespace

HWND AcquireRelay(HWND programWindow) {
    const DWORD self = GetCurrentThreadId();
    const bool ownThread = programWindow != nullptr && GetWindowThreadProcessId(programWindow, nullptr) == self;
    RegistryLock lock;
    if (!ownThread && StartThread() == nullptr) return nullptr;
    const DWORD thread = ownThread ? self : g_threadId;
    for (Relay& relay : Relays()) {
        if (relay.thread != thread) continue;
        ++relay.contexts;
        return relay.window;
    }
    HWND window = ownThread ? MakeWindow() : g_threadWindow;
    if (window == nullptr) return nullptr;
    // No module (the hook is this thread's own): given one, Wine looks the module up by its path around every
    // call of the hook, for every message the thread takes.
    HHOOK hook = ownThread ? SetWindowsHookExA(WH_GETMESSAGE, TakenFromQueue, nullptr, self) : nullptr;
    Relays().push_back({window, thread, 1, hook, 0});
    return window;
}

void ReleaseRelay(HWND window) {
    Relay gone{nullptr, 0, 0, nullptr, 0};
    bool last = false;
    {
        RegistryLock lock;
        auto& relays = Relays();
        for (size_t i = 0; i < relays.size(); ++i) {
            if (relays[i].window != window || --relays[i].contexts > 0) continue;
            gone = relays[i];
            relays.erase(relays.begin() + static_cast<long>(i));
            last = relays.empty();
            break;
        }
    }
    if (gone.window == nullptr) return;
    if (gone.hook != nullptr) UnhookWindowsHookEx(gone.hook);
    // Outside the lock: the relay thread may be waiting for it.
    if (gone.window == g_threadWindow)
        StopThread();
    else if (gone.thread == GetCurrentThreadId())
        DestroyWindow(gone.window);
    else
        PostMessageA(gone.window, WM_CLOSE, 0, 0);  // destroyed by its own thread
    if (last) UnregisterClassA(kClassName, LibraryInstance());
}

void PumpRelay(HWND relay) {
    if (relay == nullptr || GetWindowThreadProcessId(relay, nullptr) != GetCurrentThreadId()) return;
    MSG msg;
    // The hook handles each message as it is taken; what it hands over in place is posted on to the
    // program, and where the hook is missing the message is handled here.
    while (PeekMessageA(&msg, relay, wintab::WT_PACKET, wintab::WT_CSRCHANGE, PM_REMOVE)) {
        if (msg.hwnd != relay)
            PostMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
        else if (IsServiceMessage(msg.message))
            HandleServiceMessage(msg.message, msg.wParam, msg.lParam);
    }
}

}  // namespace wt32
