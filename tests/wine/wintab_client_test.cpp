// Our Wintab32.dll as a drawing program uses it, over the service and a simulated tablet: the library is
// loaded by name the way drawing programs load it (beside the program, ahead of Wine's own), the device
// is queried, a context opened on a window, and the pen's strokes arrive as packets in the program's
// format with the pressure curve of the settings block applied to each one.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "info_answers.h"
#include "raw_wintab_client.h"
#include "records.h"
#include "service_control.h"
#include "sim_tablet_harness.h"
#include "wintab_constants.h"
#include "wintab_library_check.h"

namespace {

using simtest::Child;
using simtest::kEraserDown;
using simtest::kEraserHover;
using simtest::kHover;
using simtest::kTip;
using simtest::Pause;
using simtest::Report8;
using namespace wt32;
typedef struct HCTX__* HCTX;

constexpr DWORD kSetUpPauseMs = 2500;
constexpr UINT kMsgBase = 0x6F00;  // a program's own message base
constexpr uint32_t kPacketData = wintab::PK_X | wintab::PK_Y | wintab::PK_NORMAL_PRESSURE | wintab::PK_BUTTONS |
                                 wintab::PK_CURSOR | wintab::PK_TIME | wintab::PK_ORIENTATION;

// The packet of kPacketData, as a drawing program declares it.
struct Packet {
    uint32_t time;
    uint32_t cursor;
    uint32_t buttons;
    int32_t x;
    int32_t y;
    uint32_t pressure;
    wintab::ORIENTATION orientation;
};
static_assert(sizeof(Packet) == 36, "nine fields");

// The library's functions, found by name as drawing programs find them.
struct Wintab {
    HMODULE module = LoadLibraryA("Wintab32.dll");
    template <typename F>
    F Find(const char* name) const {
        return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }
    UINT(WINAPI* Info)(UINT, UINT, LPVOID) = Find<decltype(Info)>("WTInfoA");
    HCTX(WINAPI* Open)(HWND, wintab::LOGCONTEXTA*, BOOL) = Find<decltype(Open)>("WTOpenA");
    BOOL(WINAPI* Close)(HCTX) = Find<decltype(Close)>("WTClose");
    int(WINAPI* PacketsGet)(HCTX, int, LPVOID) = Find<decltype(PacketsGet)>("WTPacketsGet");
    int(WINAPI* PacketsPeek)(HCTX, int, LPVOID) = Find<decltype(PacketsPeek)>("WTPacketsPeek");
    BOOL(WINAPI* PacketBySerial)(HCTX, UINT, LPVOID) = Find<decltype(PacketBySerial)>("WTPacket");
    BOOL(WINAPI* Enable)(HCTX, BOOL) = Find<decltype(Enable)>("WTEnable");
    BOOL(WINAPI* Overlap)(HCTX, BOOL) = Find<decltype(Overlap)>("WTOverlap");
    BOOL(WINAPI* QueueSizeSet)(HCTX, int) = Find<decltype(QueueSizeSet)>("WTQueueSizeSet");
    int(WINAPI* QueueSizeGet)(HCTX) = Find<decltype(QueueSizeGet)>("WTQueueSizeGet");
    BOOL(WINAPI* GetContext)(HCTX, wintab::LOGCONTEXTA*) = Find<decltype(GetContext)>("WTGetA");
};

// What the program's window saw: each WT_PACKET fetched at once by its serial number.
struct Received {
    std::vector<Packet> packets;
    std::vector<LPARAM> proximity;
    int foreignHandles = 0;  // messages naming another context
    int missed = 0;          // WT_PACKET whose serial WTPacket did not find
    HCTX context = nullptr;
    const Wintab* api = nullptr;
};
Received* g_received = nullptr;

LRESULT CALLBACK ProgramWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Received* r = g_received;
    if (r != nullptr && message == kMsgBase + kMsgPacket) {
        if (reinterpret_cast<HCTX>(lParam) != r->context) ++r->foreignHandles;
        Packet packet{};
        if (r->api->PacketBySerial(r->context, static_cast<UINT>(wParam), &packet))
            r->packets.push_back(packet);
        else
            ++r->missed;
        return 0;
    }
    if (r != nullptr && message == kMsgBase + kMsgProximity) {
        if (reinterpret_cast<HCTX>(wParam) != r->context) ++r->foreignHandles;
        r->proximity.push_back(lParam);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ProgramWindow;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WintabClientTestWindow";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, windowClass.lpszClassName, "canvas", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                           nullptr, windowClass.hInstance, nullptr);
}

// Reports 40 units apart with the pressure rising by 20 on each, so that every packet differs.
std::string Glide(unsigned status, unsigned x, unsigned y, int count, unsigned pressure = 0) {
    std::string text;
    for (int i = 0; i < count; ++i) text += Report8(status, x + 40 * i, y, pressure + 20 * i);
    return text;
}

// The service's curve for level L over the scaled pressure of a 1023-level tablet.
uint32_t Curved(unsigned raw, unsigned level) {
    const int v = raw < 43 ? 0 : static_cast<int>((raw - 43) * 1024 / 981);
    if (level == 100) return v;
    const double a = (static_cast<double>(level) - 100) / 102300;
    return static_cast<uint32_t>(v * (1 - 1023 * a + a * v));
}

class WintabClient : public ::testing::Test {
  protected:
    void SetUp() override {
        simtest::EnsureSettingsFile();
        ASSERT_NE(api_.module, nullptr);
        window_ = MakeWindow();
        received_.api = &api_;
        g_received = &received_;
    }
    void TearDown() override {
        g_received = nullptr;
        if (received_.context != nullptr) api_.Close(received_.context);
        DestroyWindow(window_);
        if (settings_ != nullptr) UnmapViewOfFile(settings_);
    }

    void StartServiceWithTablet(const std::string& script, unsigned reportLength = 8) {
        simtest::DeviceSpec tablet;
        tablet.productId = 0x8201;
        tablet.reportLength = reportLength;
        tablet.holdMs = 1000;
        device_.reset(simtest::StartDevice(tablet, Pause(kSetUpPauseMs) + script));
        ASSERT_TRUE(device_->Started());
        service_ = std::make_unique<Child>(simtest::DesktopServiceCommand());
        ASSERT_TRUE(service_->Started());
        ASSERT_NE(rawwintab::WaitForServer(10000), 0u);
        HANDLE mapping =
            OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, "Global\\TavorinControlPanelConnectionControlData");
        ASSERT_NE(mapping, nullptr);
        settings_ = static_cast<pz::ControlPanelBlock*>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, 0));
        CloseHandle(mapping);
        ASSERT_NE(settings_, nullptr);
    }
    // A context as drawing programs open one: the default digitizing context, their packet fields.
    HCTX OpenContext(BOOL enable) {
        wintab::LOGCONTEXTA context{};
        EXPECT_EQ(api_.Info(WTI_DEFCONTEXT, 0, &context), sizeof context);
        context.lcOptions |= wintab::CXO_MESSAGES;
        context.lcPktData = kPacketData;
        context.lcPktMode = 0;
        context.lcMoveMask = kPacketData;
        context.lcMsgBase = kMsgBase;
        return api_.Open(window_, &context, enable);
    }
    bool Pump(const std::function<bool()>& done, DWORD timeoutMs = 20000) {
        return rawwintab::PumpUntil(done, timeoutMs);
    }
    bool DeviceDone() const { return device_->Wait(0) == 0; }

    Wintab api_;
    HWND window_ = nullptr;
    Received received_;
    std::unique_ptr<Child> device_;
    std::unique_ptr<Child> service_;
    pz::ControlPanelBlock* settings_ = nullptr;
};

TEST_F(WintabClient, OurLibraryIsLoadedWithEveryStandardOrdinal) {
    char path[MAX_PATH];
    GetModuleFileNameA(api_.module, path, MAX_PATH);
    EXPECT_EQ(std::string(path), simtest::ProgramPath("Wintab32.dll")) << "Wine's own library was loaded";
    EXPECT_TRUE(pz::IsMakersLibrary(path)) << "the service's library check would replace it";
    const struct {
        const char* name;
        int ordinal;
    } exports[] = {{"WTInfoA", 20},
                   {"WTOpenA", 21},
                   {"WTClose", 22},
                   {"WTPacketsGet", 23},
                   {"WTPacket", 24},
                   {"WTEnable", 40},
                   {"WTOverlap", 41},
                   {"WTConfig", 60},
                   {"WTGetA", 61},
                   {"WTSetA", 62},
                   {"WTExtGet", 63},
                   {"WTExtSet", 64},
                   {"WTSave", 65},
                   {"WTRestore", 66},
                   {"WTPacketsPeek", 80},
                   {"WTDataGet", 81},
                   {"WTDataPeek", 82},
                   {"WTQueueSizeGet", 84},
                   {"WTQueueSizeSet", 85},
                   {"WTInfoW", 1020},
                   {"WTOpenW", 1021},
                   {"WTGetW", 1061},
                   {"WTSetW", 1062},
                   {"WTPzFocus", 911},
                   {"WTQueuePacketsEx", 200},
                   {"WTMgrOpen", 100},
                   {"WTMgrClose", 101},
                   {"WTMgrContextEnum", 120},
                   {"WTMgrContextOwner", 121},
                   {"WTMgrDefContext", 122},
                   {"WTMgrDeviceConfig", 140},
                   {"WTMgrExt", 180},
                   {"WTMgrCsrEnable", 181},
                   {"WTMgrCsrButtonMap", 182},
                   {"WTMgrCsrPressureBtnMarks", 183},
                   {"WTMgrCsrPressureResponse", 184},
                   {"WTMgrCsrExt", 185},
                   {"WTMgrCsrPressureBtnMarksEx", 201},
                   {"WTMgrConfigReplaceExA", 202},
                   {"WTMgrPacketHookExA", 203},
                   {"WTMgrPacketUnhook", 204},
                   {"WTMgrPacketHookNext", 205},
                   {"WTMgrDefContextEx", 206},
                   {"WTMgrConfigReplaceExW", 1202},
                   {"WTMgrPacketHookExW", 1203}};
    for (const auto& e : exports) {
        FARPROC byName = GetProcAddress(api_.module, e.name);
        EXPECT_NE(byName, nullptr) << e.name;
        EXPECT_EQ(byName, GetProcAddress(api_.module, MAKEINTRESOURCEA(e.ordinal))) << e.name;
    }
}

// Programs that look up the manager functions at start: a manager handle opens, its default contexts
// read as WTInfo describes them, and what needs a manager program is refused.
TEST_F(WintabClient, ManagerFunctionsOpenAHandleAndAnswerTheDefaultContexts) {
    typedef struct HMGR__* HMGR;
    const auto mgrOpen = api_.Find<HMGR(WINAPI*)(HWND, UINT)>("WTMgrOpen");
    const auto mgrClose = api_.Find<BOOL(WINAPI*)(HMGR)>("WTMgrClose");
    const auto defContext = api_.Find<HCTX(WINAPI*)(HMGR, BOOL)>("WTMgrDefContext");
    const auto defContextEx = api_.Find<HCTX(WINAPI*)(HMGR, UINT, BOOL)>("WTMgrDefContextEx");
    const auto deviceConfig = api_.Find<UINT(WINAPI*)(HMGR, UINT, HWND)>("WTMgrDeviceConfig");
    const auto csrEnable = api_.Find<BOOL(WINAPI*)(HMGR, UINT, BOOL)>("WTMgrCsrEnable");
    ASSERT_TRUE(mgrOpen && mgrClose && defContext && defContextEx && deviceConfig && csrEnable);
    HMGR manager = mgrOpen(window_, wintab::WT_DEFBASE);
    ASSERT_NE(manager, nullptr);
    UINT managers = 0;
    api_.Info(WTI_STATUS, STA_MANAGERS, &managers);
    EXPECT_EQ(managers, 1u);
    for (BOOL system : {FALSE, TRUE}) {
        wintab::LOGCONTEXTA described{}, got{};
        api_.Info(system ? WTI_DEFSYSCTX : WTI_DEFCONTEXT, 0, &described);
        HCTX context = defContext(manager, system);
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(defContextEx(manager, 0, system), context);
        ASSERT_TRUE(api_.GetContext(context, &got));
        EXPECT_EQ(std::memcmp(&got, &described, sizeof got), 0) << "system " << system;
        EXPECT_FALSE(api_.Enable(context, TRUE)) << "read-only";
        EXPECT_FALSE(api_.Close(context));
    }
    EXPECT_EQ(defContextEx(manager, 1, TRUE), nullptr) << "one device";
    EXPECT_EQ(deviceConfig(manager, 0, window_), 0u);
    EXPECT_FALSE(csrEnable(manager, 1, FALSE));
    EXPECT_TRUE(mgrClose(manager));
    EXPECT_FALSE(mgrClose(manager));
    EXPECT_EQ(defContext(manager, TRUE), nullptr) << "closed handle";
}

TEST_F(WintabClient, DeviceAndCursorsAreDescribedWithoutAService) {
    EXPECT_GT(api_.Info(0, 0, nullptr), 0u);
    char name[64] = {};
    EXPECT_GT(api_.Info(WTI_DEVICES, DVC_NAME, name), 0u);
    EXPECT_STREQ(name, "PzTablet");
    AXIS axes[3] = {};
    ASSERT_EQ(api_.Info(WTI_DEVICES, DVC_X, axes), sizeof(AXIS));
    EXPECT_EQ(axes[0].axMax, 10206);
    ASSERT_EQ(api_.Info(WTI_DEVICES, DVC_NPRESSURE, axes), sizeof(AXIS));
    EXPECT_EQ(axes[0].axMax, 1023);
    ASSERT_EQ(api_.Info(WTI_DEVICES, DVC_ORIENTATION, axes), 3 * sizeof(AXIS));
    EXPECT_NE(axes[0].axResolution, 0u);
    EXPECT_EQ(axes[1].axMax, 900);
    UINT first = 0, count = 0;
    api_.Info(WTI_DEVICES, DVC_FIRSTCSR, &first);
    api_.Info(WTI_DEVICES, DVC_NCSRTYPES, &count);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(count, 2u);
    EXPECT_GT(api_.Info(WTI_CURSORS + 2, CSR_NAME, name), 0u);
    EXPECT_STREQ(name, "Eraser");
    EXPECT_EQ(api_.Info(WTI_EXTENSIONS, 0, name), 0u);
    // No service: opening fails instead of hanging.
    EXPECT_EQ(OpenContext(TRUE), nullptr);
}

bool IsTip(const Packet& p) {
    return p.buttons == 1;
}

// A stroke with the pen tip, a pause in which the pressure level changes, more of the stroke, the pen
// lifted and turned to its eraser.
TEST_F(WintabClient, StrokeArrivesInTheProgramsFormatWithThePressureCurveOfEachMoment) {
    const std::string pen = Glide(kHover, 2000, 3000, 3) + Glide(kTip, 2120, 3000, 8, 300) + Pause(2000) +
                            Glide(kTip, 2440, 3000, 8, 300) + Glide(kHover, 2760, 3000, 2) + Report8(0, 0, 0, 0);
    const std::string eraser =
        Glide(kEraserHover, 5000, 3000, 3) + Glide(kEraserDown, 5120, 3000, 4, 400) + Report8(0, 0, 0, 0);
    StartServiceWithTablet(pen + Pause(300) + eraser);
    settings_->Record.PressureLevel = 200;
    received_.context = OpenContext(TRUE);
    ASSERT_NE(received_.context, nullptr);
    EXPECT_TRUE(api_.QueueSizeSet(received_.context, 128));
    EXPECT_EQ(api_.QueueSizeGet(received_.context), 128);

    ASSERT_TRUE(Pump([&] {
        int tips = 0;
        for (const Packet& p : received_.packets) tips += IsTip(p);
        return tips >= 8;
    })) << "the first half of the stroke did not arrive";
    const size_t changedAt = received_.packets.size();
    settings_->Record.PressureLevel = 100;
    ASSERT_TRUE(Pump([&] { return DeviceDone(); }, 30000));
    Pump([] { return false; }, 500);  // the last messages

    EXPECT_EQ(received_.foreignHandles, 0);
    EXPECT_EQ(received_.missed, 0);
    int firstHalf = 0, secondHalf = 0, eraserDown = 0;
    for (size_t i = 0; i < received_.packets.size(); ++i) {
        const Packet& p = received_.packets[i];
        if (p.cursor == kEraserCursor) {
            EXPECT_EQ(p.orientation.orAltitude, -900);
            if (p.buttons == 1) {
                ++eraserDown;
                EXPECT_EQ(p.y, 7422 - 3000);
            }
            continue;
        }
        EXPECT_EQ(p.cursor, kPenCursor);
        EXPECT_EQ(p.orientation.orAltitude, 900);
        if (!IsTip(p)) {
            EXPECT_EQ(p.pressure, 0u) << "a hovering pen has no pressure";
            continue;
        }
        EXPECT_EQ(p.y, 7422 - 3000) << "context Y grows upwards";
        const unsigned level = i < changedAt ? 200 : 100;
        bool known = false;
        for (unsigned raw = 300; raw < 300 + 20 * 8; raw += 20) known = known || p.pressure == Curved(raw, level);
        EXPECT_TRUE(known) << "packet " << i << " pressure " << p.pressure << " at level " << level;
        (i < changedAt ? firstHalf : secondHalf)++;
        if (i > 0) {
            EXPECT_GE(p.time, received_.packets[i - 1].time);
        }
    }
    EXPECT_GE(firstHalf, 8);
    EXPECT_GE(secondHalf, 6);
    EXPECT_GE(eraserDown, 3);
    // Enter and leave in turn, at least once for each end of the pen (the service adds a leave and a return
    // when the pen end flips).
    ASSERT_GE(received_.proximity.size(), 4u);
    for (size_t i = 0; i < received_.proximity.size(); ++i)
        EXPECT_EQ(received_.proximity[i], i % 2 == 0 ? 0x10001 : 0x10000) << "proximity message " << i;
    EXPECT_EQ(received_.proximity.size() % 2, 0u) << "the pen is gone at the end";
}

// A toolkit's client on a system context: on the enter it takes the session's first packet to learn the
// cursor (WTPacketsGet of one), it drops packets while it knows no device and forgets the device on the
// leave. Every session reaches it whole, in pixels of the screen.
struct ToolkitClient {
    const Wintab* api = nullptr;
    HCTX context = nullptr;
    std::string log;  // E enter, L leave, C cursor change, P packet, in arrival order
    UINT device = 0;  // the session's cursor, 0 while none is known
    int dropped = 0;
    std::vector<UINT> sessionCursors;
    std::vector<Packet> drawn;
};
ToolkitClient* g_toolkit = nullptr;

LRESULT CALLBACK ToolkitWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ToolkitClient* t = g_toolkit;
    if (t == nullptr || message < wintab::WT_DEFBASE || message > wintab::WT_DEFBASE + kMsgCsrChange)
        return DefWindowProcA(window, message, wParam, lParam);
    Packet packet{};
    if (message == wintab::WT_DEFBASE + kMsgProximity) {
        t->log += LOWORD(lParam) ? 'E' : 'L';
        t->device = 0;
        if (LOWORD(lParam) && t->api->PacketsGet(t->context, 1, &packet) == 1) {
            t->device = packet.cursor;
            t->sessionCursors.push_back(packet.cursor);
            t->drawn.push_back(packet);
        }
    } else if (message == wintab::WT_DEFBASE + kMsgCsrChange) {
        t->log += 'C';
    } else if (message == wintab::WT_DEFBASE + kMsgPacket) {
        t->log += 'P';
        if (t->device == 0)
            ++t->dropped;
        else if (t->api->PacketBySerial(t->context, static_cast<UINT>(wParam), &packet))
            t->drawn.push_back(packet);
    }
    return 0;
}

TEST_F(WintabClient, AToolkitClientGetsEachSessionWholeWithItsCursorAndPixels) {
    const std::string pen = Glide(kHover, 2000, 3000, 3) + Glide(kTip, 2120, 3000, 8, 300) +
                            Glide(kHover, 2440, 3000, 2) + Report8(0, 0, 0, 0);
    const std::string eraser =
        Glide(kEraserHover, 5000, 3000, 3) + Glide(kEraserDown, 5120, 3000, 4, 400) + Report8(0, 0, 0, 0);
    StartServiceWithTablet(pen + Pause(300) + eraser + Pause(300) + pen);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ToolkitWindow;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ToolkitClientWindow";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, windowClass.lpszClassName, "toolkit", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                  nullptr, windowClass.hInstance, nullptr);
    ToolkitClient toolkit;
    toolkit.api = &api_;
    g_toolkit = &toolkit;
    wintab::LOGCONTEXTA context{};
    ASSERT_EQ(api_.Info(WTI_DEFSYSCTX, 0, &context), sizeof context);
    context.lcOptions |= wintab::CXO_MESSAGES | wintab::CXO_CSRMESSAGES;
    context.lcPktData = context.lcMoveMask = kPacketData;
    context.lcPktMode = 0;
    toolkit.context = api_.Open(window, &context, TRUE);
    ASSERT_NE(toolkit.context, nullptr);
    ASSERT_TRUE(api_.QueueSizeSet(toolkit.context, 32));
    Pump([&] { return DeviceDone(); }, 30000);
    Pump([] { return false; }, 500);  // the last messages
    g_toolkit = nullptr;
    api_.Close(toolkit.context);
    DestroyWindow(window);

    EXPECT_EQ(toolkit.dropped, 0) << toolkit.log;
    // Every packet inside a session: enter and cursor change first, the leave last.
    bool in = false;
    for (size_t i = 0; i < toolkit.log.size(); ++i) {
        const char m = toolkit.log[i];
        if (m == 'E') {
            EXPECT_FALSE(in) << "enter twice at " << i << " of " << toolkit.log;
            EXPECT_EQ(toolkit.log.substr(i, 2), "EC") << i << " of " << toolkit.log;
        }
        if (m == 'L' || m == 'P') {
            EXPECT_TRUE(in) << (m == 'L' ? "leave" : "packet") << " outside a session at " << i << " of "
                            << toolkit.log;
        }
        in = m == 'L' ? false : m == 'E' ? true : in;
    }
    EXPECT_FALSE(in) << "the pen is gone at the end";
    EXPECT_NE(std::find(toolkit.sessionCursors.begin(), toolkit.sessionCursors.end(), kPenCursor),
              toolkit.sessionCursors.end());
    EXPECT_NE(std::find(toolkit.sessionCursors.begin(), toolkit.sessionCursors.end(), kEraserCursor),
              toolkit.sessionCursors.end());
    // Pixels of the virtual desktop, Y upwards from its bottom edge: the tablet's Y 3000 is one row.
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int tips = 0, erasing = 0;
    for (const Packet& p : toolkit.drawn) {
        if (p.buttons != 1) continue;
        EXPECT_GT(p.pressure, 0u);
        EXPECT_EQ(p.y, top + height - 3000 * height / 7422);
        if (p.cursor == kPenCursor) {
            ++tips;
            EXPECT_GE(p.x, left + 2000 * width / 10206);
            EXPECT_LE(p.x, left + 2440 * width / 10206);
        } else {
            ++erasing;
            EXPECT_EQ(p.orientation.orAltitude < 0, true) << "the eraser end points down";
            EXPECT_GE(p.x, left + 5000 * width / 10206);
            EXPECT_LE(p.x, left + 5280 * width / 10206);
        }
    }
    EXPECT_GE(tips, 12);
    EXPECT_GE(erasing, 3);
}

// Two contexts of one program polled without messages: the top one gets the packets, WTOverlap and
// WTEnable move them, and each context keeps its own packet format and queue size.
TEST_F(WintabClient, SeveralContextsArePolledInTheirOwnFormatAndFollowOverlapAndEnable) {
    StartServiceWithTablet(Glide(kHover, 1000, 2000, 6) + Pause(2000) + Glide(kHover, 3000, 2000, 8) + Pause(2000) +
                           Glide(kHover, 5000, 2000, 6) + Pause(500));
    wintab::LOGCONTEXTA context{};
    api_.Info(WTI_DEFCONTEXT, 0, &context);
    context.lcPktData = wintab::PK_CONTEXT | wintab::PK_STATUS | wintab::PK_SERIAL_NUMBER | wintab::PK_X;
    HCTX a = api_.Open(window_, &context, TRUE);
    context.lcPktData = wintab::PK_X | wintab::PK_Y;
    HCTX b = api_.Open(window_, &context, TRUE);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(api_.QueueSizeSet(a, 4));
    ASSERT_TRUE(api_.QueueSizeSet(b, 64));
    int32_t scratch[64 * 4];
    auto peek = [&](HCTX h) { return api_.PacketsPeek(h, 64, scratch); };

    // The context opened last is on top and current. The first glide is all there (the entering packet and
    // one per report) before the queue is read, so that none of it arrives after.
    int32_t xy[64 * 2] = {};
    ASSERT_TRUE(Pump([&] { return peek(b) >= 7; }));
    EXPECT_EQ(peek(a), 0);
    const int first = api_.PacketsGet(b, 64, xy);
    EXPECT_GE(first, 6);
    // The smoothed pen moves right along Y 2000 of the tablet; context Y grows upwards.
    for (int i = 1; i < first; ++i) EXPECT_GE(xy[2 * i], xy[2 * (i - 1)]) << "packet " << i;
    EXPECT_GT(xy[2 * (first - 1)], 1000);
    EXPECT_LE(xy[2 * (first - 1)], 1000 + 40 * 5);
    EXPECT_EQ(xy[2 * (first - 1) + 1], 7422 - 2000);

    ASSERT_TRUE(api_.Overlap(a, TRUE));
    ASSERT_TRUE(Pump([&] { return peek(a) >= 4; }));
    Pump([] { return false; }, 500);
    EXPECT_EQ(peek(b), 0);
    struct {
        uintptr_t context;
        uint32_t status;
        uint32_t serial;
        int32_t x;
    } packed[8] = {};
    static_assert(sizeof(void*) == 8 ? sizeof packed[0] == 24 : sizeof packed[0] == 16, "handle-wide packets");
    ASSERT_EQ(api_.PacketsGet(a, 8, packed), 4) << "the queue of four keeps the newest";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(packed[i].context, reinterpret_cast<uintptr_t>(a));
        if (i > 0) {
            EXPECT_EQ(packed[i].serial, packed[i - 1].serial + 1);
        }
    }
    EXPECT_NE(packed[3].status & TPS_QUEUE_ERR, 0u);
    EXPECT_GT(packed[3].x, 3000);
    EXPECT_LE(packed[3].x, 3000 + 40 * 7);

    // Disabling hands the pen to the service's first other client: the program's other context.
    ASSERT_TRUE(api_.Enable(a, FALSE));
    wintab::LOGCONTEXTA got{};
    ASSERT_TRUE(api_.GetContext(a, &got));
    EXPECT_NE(got.lcStatus & CXS_DISABLED, 0u);
    ASSERT_TRUE(Pump([&] { return DeviceDone() && peek(b) >= 6; }));
    EXPECT_EQ(peek(a), 0);
    EXPECT_GE(api_.PacketsGet(b, 64, nullptr), 6) << "a null buffer empties the queue";
    EXPECT_EQ(peek(b), 0);
    EXPECT_TRUE(api_.Close(a));
    EXPECT_TRUE(api_.Close(b));
    EXPECT_FALSE(api_.Close(a));
}

// The canvas program draws a pressed stroke across the tablet and erases its middle with the eraser end;
// its saved picture shows both.
TEST_F(WintabClient, CanvasDrawsTheStrokeErasesWithTheEraserAndSavesAPicture) {
    std::string stroke = Report8(kHover, 1000, 3000, 0);
    for (unsigned x = 1000; x <= 5000; x += 100) stroke += Report8(kTip, x, 3000, 600);
    std::string rub = Report8(kEraserHover, 3000, 3000, 0);
    for (unsigned x = 2900; x <= 3300; x += 50) rub += Report8(kEraserDown, x, 3000, 600);
    StartServiceWithTablet(stroke + Report8(0, 0, 0, 0) + Pause(200) + rub + Report8(0, 0, 0, 0));
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    const std::string picture = std::string(directory) + "wintab-canvas-test.bmp";
    DeleteFileA(picture.c_str());
    Child canvasProgram("\"" + simtest::ProgramPath("wintab-canvas.exe") + "\" --size 400x300 --max-width 4 --save \"" +
                        picture + "\" --close-after 9000");
    ASSERT_TRUE(canvasProgram.Started());
    ASSERT_EQ(canvasProgram.Wait(30000), 0u) << "the canvas did not open its context or did not end";

    HANDLE file = CreateFileA(picture.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::vector<uint8_t> bmp(54 + 1200 * 300);
    DWORD read = 0;
    ReadFile(file, bmp.data(), static_cast<DWORD>(bmp.size()), &read, nullptr);
    CloseHandle(file);
    ASSERT_EQ(read, bmp.size());
    // 24-bit rows of 1200 bytes, bottom row first. Canvas X = tablet X * 400 / 10206, Y = 3000 * 300 / 7422.
    auto darkNear = [&](int x) {
        for (int y = 119; y <= 123; ++y) {
            const uint8_t* pixel = &bmp[54 + (299 - y) * 1200 + x * 3];
            if (pixel[0] < 128 && pixel[1] < 128 && pixel[2] < 128) return true;
        }
        return false;
    };
    EXPECT_TRUE(darkNear(4000 * 400 / 10206)) << "the stroke after the erased part";
    EXPECT_TRUE(darkNear(2000 * 400 / 10206)) << "the stroke before the erased part";
    EXPECT_FALSE(darkNear(3100 * 400 / 10206)) << "the eraser's path";
    EXPECT_FALSE(darkNear(8000 * 400 / 10206)) << "where the pen never was";
}

// A system context in pixels of the virtual desktop, opened on the test's window and driving the pointer.
HCTX OpenSystemContext(const Wintab& api, HWND window, UINT msgBase) {
    wintab::LOGCONTEXTA context{};
    api.Info(WTI_DEFSYSCTX, 0, &context);
    context.lcOptions |= wintab::CXO_MESSAGES;
    context.lcPktData = context.lcMoveMask = kPacketData;
    context.lcPktMode = 0;
    context.lcMsgBase = msgBase;
    return api.Open(window, &context, TRUE);
}

// Where a system context's packet lies on the screen: its Y grows upwards from the desktop's bottom edge.
POINT ScreenPointOf(const Packet& p) {
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    return POINT{p.x, top + (top + height - p.y)};
}

// A drawing program compares the pointer with the packet to decide whether to trust the tablet: every
// press and release, of the tip, the side button and the eraser, lands where its packet says the pen is,
// though each is made 140 tablet units (over ten pixels) from the sample before it.
TEST_F(WintabClient, PressesAndReleasesLandAtTheirPacketsPoint) {
    simtest::MouseRecorder hook;
    const std::string pen = Glide(kHover, 2000, 3000, 3) + Glide(kTip, 2220, 3000, 4, 300) +
                            Glide(kHover, 2480, 3000, 2) + Glide(simtest::kSide, 2700, 3000, 3) +
                            Glide(kHover, 2940, 3000, 2) + Report8(0, 0, 0, 0);
    const std::string eraser = Glide(kEraserHover, 6000, 4000, 3) + Glide(kEraserDown, 6220, 4000, 4, 400) +
                               Glide(kEraserHover, 6480, 4000, 2);
    StartServiceWithTablet(pen + Pause(300) + eraser + Report8(0, 0, 0, 0));
    received_.context = OpenSystemContext(api_, window_, kMsgBase);
    ASSERT_NE(received_.context, nullptr);
    ASSERT_TRUE(api_.QueueSizeSet(received_.context, 128));
    ASSERT_TRUE(Pump([&] { return DeviceDone(); }, 30000));
    Pump([] { return false; }, 500);  // the last messages and events

    // Each button edge of the packets, in order, against the hook's edges of that button.
    std::vector<POINT> left, right;
    for (size_t i = 1; i < received_.packets.size(); ++i) {
        const uint32_t was = received_.packets[i - 1].buttons, is = received_.packets[i].buttons;
        if ((was == 1) != (is == 1)) left.push_back(ScreenPointOf(received_.packets[i]));
        if ((was == 2) != (is == 2)) right.push_back(ScreenPointOf(received_.packets[i]));
    }
    const struct {
        const char* what;
        WPARAM down, up;
        const std::vector<POINT>& edges;
        size_t presses;
    } buttons[] = {{"left (tip, eraser)", WM_LBUTTONDOWN, WM_LBUTTONUP, left, 2},
                   {"right (side button)", WM_RBUTTONDOWN, WM_RBUTTONUP, right, 1}};
    for (const auto& b : buttons) {
        std::vector<simtest::MouseRecord> events;
        for (const simtest::MouseRecord& r : hook.Records())
            if (r.injected && (r.message == b.down || r.message == b.up)) events.push_back(r);
        ASSERT_EQ(b.edges.size(), 2 * b.presses) << b.what;
        ASSERT_EQ(events.size(), b.edges.size()) << b.what;
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].message, i % 2 == 0 ? b.down : b.up) << b.what << " " << i;
            EXPECT_LE(std::abs(events[i].point.x - b.edges[i].x), 1) << b.what << " " << i;
            EXPECT_LE(std::abs(events[i].point.y - b.edges[i].y), 1) << b.what << " " << i;
        }
    }
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info)) reinterpret_cast<std::vector<RECT>*>(data)->push_back(info.rcMonitor);
    return TRUE;
}

// The screen area a user picks on the mapping page: the middle of the last monitor (the second one, when
// the display has two), in pixels and desktop-normalised as the page stores it. PZ_EXPECT_MONITORS names
// the number of monitors the display was made with.
RECT ChooseScreenPart(pz::MappingSettings& mapping) {
    std::vector<RECT> monitors;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    if (const char* expected = std::getenv("PZ_EXPECT_MONITORS")) {
        EXPECT_EQ(monitors.size(), static_cast<size_t>(std::atoi(expected)));
    }
    const RECT m = monitors.empty() ? RECT{0, 0, 1024, 768} : monitors.back();
    const RECT part{m.left + (m.right - m.left) / 5, m.top + (m.bottom - m.top) / 4, m.right - (m.right - m.left) / 5,
                    m.bottom - (m.bottom - m.top) / 4};
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    mapping.SelectedMonitor = static_cast<int32_t>(monitors.size());
    mapping.AreaMode = 1;
    mapping.ScreenArea[0] = (part.left - left) * 65535 / width;
    mapping.ScreenArea[1] = (part.top - top) * 65535 / height;
    mapping.ScreenArea[2] = (part.right - left) * 65535 / width;
    mapping.ScreenArea[3] = (part.bottom - top) * 65535 / height;
    return part;
}

// Consecutive equal points once.
std::vector<POINT> Track(const std::vector<POINT>& points) {
    std::vector<POINT> track;
    for (const POINT& p : points)
        if (track.empty() || track.back().x != p.x || track.back().y != p.y) track.push_back(p);
    return track;
}

// A drawing program that places its strokes from a system context's packets draws under the pointer: with
// part of the tablet chosen and the pen mapped onto part of the last monitor, every packet lies on the pixel
// where a low-level mouse hook sees the pointer land, along a stroke that comes into the area from beyond.
TEST_F(WintabClient, ASystemContextsPacketsLandWhereThePointerLands) {
    simtest::MouseRecorder hook;
    std::string stroke;
    for (unsigned i = 0; i < 30; ++i)
        stroke += Report8(i >= 12 && i < 22 ? kTip : kHover, 1100 + 170 * i, 700 + 120 * i, 300 + 10 * i);
    StartServiceWithTablet(stroke + Report8(0, 0, 0, 0));
    settings_->Record.AreaLeft = 1500;
    settings_->Record.AreaTop = 1000;
    settings_->Record.AreaRight = 8000;
    settings_->Record.AreaBottom = 5500;
    const RECT part = ChooseScreenPart(settings_->Record.Mapping);
    received_.context = OpenSystemContext(api_, window_, kMsgBase);
    ASSERT_NE(received_.context, nullptr);
    ASSERT_TRUE(api_.QueueSizeSet(received_.context, 128));
    ASSERT_TRUE(Pump([&] { return DeviceDone(); }, 30000));
    Pump([] { return false; }, 500);  // the last messages and events

    std::vector<POINT> drawn, pointed;
    for (const Packet& p : received_.packets) drawn.push_back(ScreenPointOf(p));
    for (const simtest::MouseRecord& r : hook.Records())
        if (r.injected) pointed.push_back(r.point);
    drawn = Track(drawn);
    pointed = Track(pointed);
    EXPECT_GE(drawn.size(), 20u) << "the samples inside the area";
    ASSERT_EQ(drawn.size(), pointed.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_LE(std::abs(drawn[i].x - pointed[i].x), 1) << i;
        EXPECT_LE(std::abs(drawn[i].y - pointed[i].y), 1) << i;
        EXPECT_GE(drawn[i].x, part.left - 1) << i;
        EXPECT_LE(drawn[i].x, part.right) << i;
        EXPECT_GE(drawn[i].y, part.top - 1) << i;
        EXPECT_LE(drawn[i].y, part.bottom) << i;
    }
}

// The user's active area is the pointer's: a digitizer context (tablet units, the whole tablet) gets the
// eraser's strokes below it as well, and its leave where it last saw the pen.
TEST_F(WintabClient, ADigitizerContextGetsTheWholeTabletWhateverTheActiveArea) {
    const std::string eraser = Glide(kEraserHover, 3000, 6000, 3) + Glide(kEraserDown, 3120, 6000, 15, 400) +
                               Glide(kEraserHover, 3720, 6000, 2) + Report8(0, 0, 0, 0);
    StartServiceWithTablet(eraser);
    settings_->Record.AreaLeft = 1000;
    settings_->Record.AreaTop = 1000;
    settings_->Record.AreaRight = 9000;
    settings_->Record.AreaBottom = 5000;
    received_.context = OpenContext(TRUE);
    ASSERT_NE(received_.context, nullptr);
    ASSERT_TRUE(api_.QueueSizeSet(received_.context, 128));
    ASSERT_TRUE(Pump([&] { return DeviceDone(); }, 30000));
    Pump([] { return false; }, 500);  // the last messages

    EXPECT_EQ(received_.missed, 0);
    int erasing = 0;
    for (const Packet& p : received_.packets) {
        EXPECT_EQ(p.cursor, kEraserCursor);
        EXPECT_EQ(p.y, 7422 - 6000) << "context Y grows upwards";
        erasing += p.buttons == 1;
    }
    EXPECT_EQ(erasing, 15) << "every report of the eraser below the area";
    ASSERT_GE(received_.packets.size(), 2u);
    const Packet& leave = received_.packets.back();
    EXPECT_EQ(leave.buttons, 0u);
    EXPECT_EQ(leave.x, received_.packets[received_.packets.size() - 2].x) << "the leave repeats the last position";
    EXPECT_EQ(received_.proximity, (std::vector<LPARAM>{0x10001, 0x10000}));
}

// A program that takes WT_PACKET out of its own message loop and never dispatches it, with the default
// message base (the numbers the service posts to the library as well): it receives the whole stroke.
TEST_F(WintabClient, AProgramReadingWintabMessagesInItsOwnLoopGetsTheWholeStroke) {
    const std::string pen = Glide(kHover, 2000, 3000, 3) + Glide(kTip, 2120, 3000, 10, 300) +
                            Glide(kHover, 2520, 3000, 2) + Report8(0, 0, 0, 0);
    StartServiceWithTablet(pen);
    wintab::LOGCONTEXTA context{};
    ASSERT_EQ(api_.Info(WTI_DEFCONTEXT, 0, &context), sizeof context);
    context.lcOptions |= wintab::CXO_MESSAGES;
    context.lcPktData = context.lcMoveMask = kPacketData;
    context.lcPktMode = 0;
    received_.context = api_.Open(window_, &context, TRUE);
    ASSERT_NE(received_.context, nullptr);

    std::vector<Packet> packets;
    std::vector<LPARAM> proximity;
    int missed = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 30000 && !(DeviceDone() && proximity.size() == 2)) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == wintab::WT_DEFBASE + kMsgPacket) {
                Packet packet{};
                if (api_.PacketBySerial(reinterpret_cast<HCTX>(msg.lParam), static_cast<UINT>(msg.wParam), &packet))
                    packets.push_back(packet);
                else
                    ++missed;
            } else if (msg.message == wintab::WT_DEFBASE + kMsgProximity) {
                proximity.push_back(msg.lParam);
            } else {
                DispatchMessageA(&msg);
            }
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }

    EXPECT_EQ(missed, 0) << "messages whose packet was not there";
    EXPECT_EQ(proximity, (std::vector<LPARAM>{0x10001, 0x10000}));
    // The entering packet, one per report, the leave.
    ASSERT_EQ(packets.size(), 1u + 15u + 1u);
    int tips = 0;
    for (const Packet& p : packets) tips += p.buttons == 1;
    EXPECT_EQ(tips, 10);
}

// A 10-byte report: status, X, Y, no pressure, tilt X (32 upright) and tilt Y (64 upright).
std::string Report10(unsigned status, unsigned x, unsigned y, unsigned tiltX, unsigned tiltY) {
    char line[64];
    std::snprintf(line, sizeof line, "02 %02x %02x %02x %02x %02x 00 %02x %02x 00\n", status, x >> 8, x & 0xFF, y >> 8,
                  y & 0xFF, tiltX, tiltY);
    return line;
}

// Anyone may wait on the sync event without ever asking, and anyone may hold the connect lock of our
// library: neither may keep a drawing program from its context for long.
class SyncWaiters {
  public:
    explicit SyncWaiters(int count) {
        for (int i = 0; i < count; ++i) threads_.push_back(CreateThread(nullptr, 0, Wait, this, 0, nullptr));
    }
    ~SyncWaiters() {
        stop_ = true;
        for (HANDLE thread : threads_) {
            WaitForSingleObject(thread, 5000);
            CloseHandle(thread);
        }
    }

  private:
    static DWORD WINAPI Wait(void* parameter) {
        auto* self = static_cast<SyncWaiters*>(parameter);
        HANDLE sync = OpenEventA(SYNCHRONIZE, FALSE, "Global\\RmWintabConnectionRequestEvent_syn");
        while (sync != nullptr && !self->stop_) WaitForSingleObject(sync, 100);
        if (sync != nullptr) CloseHandle(sync);
        return 0;
    }
    std::vector<HANDLE> threads_;
    volatile bool stop_ = false;
};

// Holds "PzWintab32ConnectLock" on a thread of its own until it is destroyed.
class LockHolder {
  public:
    LockHolder()
        : held_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), done_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        thread_ = CreateThread(nullptr, 0, Hold, this, 0, nullptr);
        WaitForSingleObject(held_, 5000);
    }
    ~LockHolder() {
        SetEvent(done_);
        WaitForSingleObject(thread_, 5000);
        for (HANDLE handle : {thread_, held_, done_}) CloseHandle(handle);
    }

  private:
    static DWORD WINAPI Hold(void* parameter) {
        auto* self = static_cast<LockHolder*>(parameter);
        HANDLE lock = CreateMutexA(nullptr, TRUE, "PzWintab32ConnectLock");
        SetEvent(self->held_);
        WaitForSingleObject(self->done_, INFINITE);
        ReleaseMutex(lock);
        CloseHandle(lock);
        return 0;
    }
    HANDLE held_;
    HANDLE done_;
    HANDLE thread_ = nullptr;
};

TEST_F(WintabClient, OpensComeQuicklyWithIdleWaitersOnTheSyncEventOrTheConnectLockHeld) {
    StartServiceWithTablet(Pause(1000));
    // Milliseconds an open and close of a context takes; -1 when the open failed.
    auto timedOpen = [&] {
        const DWORD start = GetTickCount();
        HCTX context = OpenContext(FALSE);
        const DWORD taken = GetTickCount() - start;
        if (context == nullptr) return -1L;
        api_.Close(context);
        return static_cast<long>(taken);
    };
    long normal = 0;
    for (int i = 0; i < 5; ++i) normal = std::max(normal, timedOpen());
    ASSERT_GE(normal, 0) << "an open failed with nothing in the way";
    std::printf("slowest of 5 opens: %ld ms\n", normal);
    {
        SyncWaiters waiters(6);
        Sleep(300);  // all six wait
        for (int i = 0; i < 3; ++i) {
            const long taken = timedOpen();
            std::printf("open with 6 idle waiters: %ld ms\n", taken);
            EXPECT_GE(taken, 0) << "the waiters took every turn";
            EXPECT_LT(taken, 1000);
        }
    }
    {
        LockHolder holder;
        const long taken = timedOpen();
        std::printf("open with the connect lock held: %ld ms\n", taken);
        EXPECT_GE(taken, 0);
        EXPECT_LE(taken, normal + 300) << "the open waited for the lock's holder";
    }
}

// A program that makes the control block while the service is stopped keeps a writable view of it
// whatever the service does to its descriptor: the starting service leaves that block alone, makes its own
// under a name nobody could foresee, and our library connects through it.
TEST_F(WintabClient, AControlBlockMadeBeforeTheServiceStartsIsNotUsedAndOpensWork) {
    HANDLE squatted =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(pz::WintabControlBlock),
                           "Global\\TavorinWintab32ConnectionControlData");
    ASSERT_NE(squatted, nullptr);
    auto* lie = static_cast<pz::WintabControlBlock*>(MapViewOfFile(squatted, FILE_MAP_WRITE, 0, 0, 0));
    ASSERT_NE(lie, nullptr);
    lie->ServerProcessId = GetCurrentProcessId();  // every client would ask this process
    simtest::DeviceSpec tablet;
    device_.reset(simtest::StartDevice(tablet, Pause(kSetUpPauseMs)));
    const simtest::EventLogSince eventLog;
    ASSERT_TRUE(eventLog.Available());
    service_ = std::make_unique<Child>(simtest::DesktopServiceCommand());
    ASSERT_TRUE(service_->Started());
    HCTX context = nullptr;
    ASSERT_TRUE(Pump(
        [&] {
            context = OpenContext(FALSE);
            return context != nullptr;
        },
        10000))
        << "no open after the service started";
    api_.Close(context);
    EXPECT_EQ(lie->ServerProcessId, GetCurrentProcessId()) << "the service wrote into a block it did not make";
    EXPECT_EQ(lie->SyncEventHandle, 0u);
    UnmapViewOfFile(lie);
    CloseHandle(squatted);
    EXPECT_NE(eventLog.Text().find("existed before the service made it and is not used"), std::string::npos)
        << eventLog.Text();
}

class WintabTilt : public WintabClient, public ::testing::WithParamInterface<unsigned> {};

// The same tablet sending 10-byte reports with its pen tilted to the left, or 8-byte reports without tilt:
// WTInfoA describes orientation axes only for the first, and the packets carry the tilt it reports.
TEST_P(WintabTilt, OrientationFollowsWhatTheTabletReports) {
    const bool tilt = GetParam() == 10;
    std::string script;
    for (unsigned i = 0; i < 6; ++i)
        script += tilt ? Report10(kHover, 3000 + 40 * i, 3000, 0, 64) : Report8(kHover, 3000 + 40 * i, 3000, 0);
    StartServiceWithTablet(script + (tilt ? Report10(0, 0, 0, 0, 0) : Report8(0, 0, 0, 0)), GetParam());
    received_.context = OpenContext(TRUE);
    ASSERT_NE(received_.context, nullptr);
    ASSERT_TRUE(Pump([&] { return DeviceDone(); }, 30000));
    Pump([] { return false; }, 300);  // the last messages

    AXIS axes[3] = {};
    EXPECT_EQ(api_.Info(WTI_DEVICES, DVC_ORIENTATION, axes), tilt ? 3 * sizeof(AXIS) : 0u);
    ASSERT_FALSE(received_.packets.empty());
    for (const Packet& p : received_.packets) {
        EXPECT_EQ(p.orientation.orAzimuth, tilt ? 2700 : 0);
        EXPECT_EQ(p.orientation.orAltitude, tilt ? 300 : 900);
    }
}

INSTANTIATE_TEST_SUITE_P(ReportLengths, WintabTilt, ::testing::Values(8u, 10u));

}  // namespace
