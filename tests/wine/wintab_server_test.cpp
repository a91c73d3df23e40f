// The service's Wintab connection server under Wine, spoken to by a raw client written from the
// connection contract: connection numbers, the client table, the commands, the packets the simulated
// tablet produces, what is left behind when clients go, and what clients can reach of the service.
#include <gtest/gtest.h>
#include <windows.h>
#include <winternl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "client_table.h"
#include "object_names.h"
#include "process_footprint.h"
#include "raw_wintab_client.h"
#include "service_control.h"
#include "sim_tablet_harness.h"

namespace {

using rawwintab::MessageWindow;
using rawwintab::PumpUntil;
using rawwintab::RawClient;
using namespace simtest;

constexpr DWORD kCommandTimeoutMs = 3000;
// Scripts start with this pause, in which the test connects its clients; it must finish well within.
constexpr DWORD kSetUpPauseMs = 2500;
constexpr DWORD kSetUpBudgetMs = 1500;

const std::string kLeave = Report8(0, 0, 0, 0);

class WintabServer : public ::testing::Test {
  protected:
    void SetUp() override {
        simtest::EnsureSettingsFile();
        SetCursorPos(1, 1);
    }
    void TearDown() override {
        clients_.clear();  // before the service goes
        windows_.clear();
    }

    void StartService() {
        service_ = std::make_unique<Child>(simtest::DesktopServiceCommand());
        ASSERT_TRUE(service_->Started());
        namedId_ = rawwintab::WaitForServer(10000);
        ASSERT_NE(namedId_, 0u) << "the service published no control block";
        serviceId_ = service_->ProcessId();
        setUpStart_ = GetTickCount();
    }
    // The tablet plays `script` after kSetUpPauseMs; the service starts after it and opens it at once.
    void StartServiceWithTablet(const std::string& script) {
        DeviceSpec tablet;
        tablet.productId = kOwnLeaveProduct;
        tablet.holdMs = 1000;
        device_.reset(simtest::StartDevice(tablet, Pause(kSetUpPauseMs) + script));
        ASSERT_TRUE(device_->Started());
        StartService();
    }
    void CheckSetUpInTime() const {
        ASSERT_LT(GetTickCount() - setUpStart_, kSetUpBudgetMs) << "the clients were not ready before the pen came";
    }
    void WaitForTablet() { ASSERT_EQ(device_->Wait(30000), 0u) << "the device did not finish its script"; }

    // A client that names a window of its own at once, as every real client does (the service closes a
    // connection that names none within a few seconds); with `nameWindow` false its window stays 0.
    RawClient& Connect(bool nameWindow = true) {
        clients_.push_back(std::make_unique<RawClient>());
        EXPECT_TRUE(clients_.back()->Connect()) << "connection " << clients_.size();
        if (nameWindow && clients_.back()->Block() != nullptr) {
            windows_.push_back(std::make_unique<MessageWindow>());
            clients_.back()->Block()->ClientWindow = windows_.back()->Value();
        }
        return *clients_.back();
    }
    // Sends a command and waits until its effect shows.
    void Command(RawClient& client, uint32_t code, const std::function<bool()>& done) {
        client.Command(code);
        ASSERT_TRUE(PumpUntil(done, kCommandTimeoutMs)) << "command " << code << " had no effect";
    }
    // Waits until the service stops adding packets to the block.
    static void WaitForQuietQueue(const pz::WintabContextBlock* block) {
        uint32_t serial = block->PacketSerial;
        for (int still = 0; still < 5;) {
            Sleep(100);
            still = block->PacketSerial == serial ? still + 1 : 0;
            serial = block->PacketSerial;
        }
    }

    simtest::MouseRecorder recorder_;
    std::unique_ptr<Child> device_;
    std::unique_ptr<Child> service_;
    std::vector<std::unique_ptr<RawClient>> clients_;
    std::vector<std::unique_ptr<MessageWindow>> windows_;
    DWORD serviceId_ = 0;
    DWORD namedId_ = 0;  // the process the control block names
    DWORD setUpStart_ = 0;
};

TEST_F(WintabServer, RequestsWithoutATabletAreNumberedFrom1537AndNeverReuseANumber) {
    StartService();
    HANDLE ready = OpenEventA(SYNCHRONIZE, FALSE, "Global\\RmWintabConnectionReadyEvent");
    EXPECT_EQ(ready, nullptr) << "no tablet is open";
    if (ready != nullptr) CloseHandle(ready);

    RawClient& first = Connect(false);
    RawClient& second = Connect();
    ASSERT_NE(first.Block(), nullptr);
    ASSERT_NE(second.Block(), nullptr);
    EXPECT_EQ(first.Block()->ContextId, 1537u);
    EXPECT_EQ(second.Block()->ContextId, 1538u);
    const pz::WintabContextBlock& block = *first.Block();
    EXPECT_EQ(block.ClientWindow, 0u);
    EXPECT_EQ(block.Enabled, 0u);
    EXPECT_EQ(block.Context.lcOptions, 1u);
    EXPECT_EQ(block.Context.lcMsgBase, 0x7FF0u);
    EXPECT_EQ(block.Context.lcPktData, 0x5E0u);
    EXPECT_EQ(block.Context.lcOutExtX, 10206);
    EXPECT_EQ(block.Context.lcOutExtY, 7422);
    first.Close();
    EXPECT_EQ(Connect().Block()->ContextId, 1539u);
}

// The table has a slot for each connection. A client beyond them is released at once with no connection
// named, and takes no number; once a slot is free again the next client is served.
TEST_F(WintabServer, AClientBeyondTheSlotsIsRefusedAtOnceAndTakesNoNumber) {
    StartService();
    const DWORD idle = simtest::ThreadCount(serviceId_);
    // Clients that name no window: they belong to no process's share, and the service ends them after a few
    // seconds.
    for (size_t i = 0; i < ktpen::kClientSlots; ++i) ASSERT_NE(Connect(false).Block(), nullptr) << i;
    RawClient beyond;
    const DWORD start = GetTickCount();
    EXPECT_FALSE(beyond.Connect());
    EXPECT_LT(GetTickCount() - start, 1000u) << "a refusal, not a time-out";
    ASSERT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId_) == idle; }, 10000));
    RawClient& next = Connect();
    ASSERT_NE(next.Block(), nullptr);
    EXPECT_EQ(next.Block()->ContextId, 1537u + ktpen::kClientSlots);
}

// One program may hold only its share of the connections: the connections it makes beyond it end, and
// another program still connects.
TEST_F(WintabServer, AProgramHoldsOnlyItsShareAndAnotherProgramStillConnects) {
    StartService();
    const DWORD idle = simtest::ThreadCount(serviceId_);
    for (size_t i = 0; i < ktpen::kConnectionsPerProcess + 4; ++i) Connect();
    const DWORD share = idle + static_cast<DWORD>(ktpen::kConnectionsPerProcess);
    EXPECT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId_) == share; }, kCommandTimeoutMs))
        << "threads " << simtest::ThreadCount(serviceId_) << ", share " << share;
    const std::string readyName = "PzWintabShareReady" + std::to_string(GetCurrentProcessId());
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
    {
        Child child("\"" + simtest::ProgramPath("wintab_client_child.exe") + "\" " + readyName);
        ASSERT_TRUE(child.Started());
        EXPECT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0) << "the other program did not connect";
        EXPECT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId_) == share + 1; }, kCommandTimeoutMs));
    }
    CloseHandle(ready);
}

// Child: connects `count` times, naming the desktop's window (whose process never ends), and exits
// without closing.
int RunDesktopProber(int count) {
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<RawClient>());
        if (!clients.back()->Connect()) return 1;
        clients.back()->Block()->ClientWindow = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(GetDesktopWindow()));
    }
    Sleep(500);
    ExitProcess(0);
}

// A connection lives only as long as the process that holds it: a window of another process keeps none
// alive.
TEST_F(WintabServer, ConnectionsNamingTheDesktopWindowEndWithTheirClient) {
    StartService();
    const DWORD idle = simtest::ThreadCount(serviceId_);
    EXPECT_EQ(simtest::RunSelf("--desktop-prober 20"), 0u);
    EXPECT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId_) == idle; }, 2000))
        << "threads " << simtest::ThreadCount(serviceId_) << ", idle " << idle;
    for (int i = 0; i < 3; ++i) EXPECT_NE(Connect().Block(), nullptr);
}

// A client that could write the control block could name another process or other handles, and send
// every later client astray.
TEST_F(WintabServer, ClientsCanOnlyReadTheControlBlock) {
    StartService();
    EXPECT_EQ(OpenFileMappingA(FILE_MAP_WRITE, FALSE, pz::kWintabControlBlockName), nullptr);
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, pz::kWintabControlBlockName);
    ASSERT_NE(mapping, nullptr);
    EXPECT_EQ(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0), nullptr);
    CloseHandle(mapping);
    EXPECT_NE(Connect().Block(), nullptr) << "reading it is all a client needs";
}

// The kind of kernel object a handle refers to ("Event", "Thread", ...), through ntdll's object query.
std::string ObjectType(HANDLE handle) {
    using QueryObject = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
    static const auto query = reinterpret_cast<QueryObject>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryObject")));
    constexpr int kObjectTypeInformation = 2;
    alignas(8) BYTE buffer[512] = {};
    ULONG length = 0;
    if (query == nullptr || query(handle, kObjectTypeInformation, buffer, sizeof buffer, &length) != 0) return "?";
    const auto* name = reinterpret_cast<const UNICODE_STRING*>(buffer);
    return std::string(name->Buffer, name->Buffer + name->Length / sizeof(WCHAR));
}

// Every handle a client can duplicate out of the process the control block names, by kind.
std::map<std::string, int> DuplicableHandles(DWORD processId) {
    std::map<std::string, int> kinds;
    HANDLE named = OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId);
    EXPECT_NE(named, nullptr);
    if (named == nullptr) return kinds;
    for (uintptr_t value = 4; value <= 0x4000; value += 4) {
        HANDLE copy = nullptr;
        if (!DuplicateHandle(named, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0, FALSE,
                             DUPLICATE_SAME_ACCESS))
            continue;
        ++kinds[ObjectType(copy)];
        CloseHandle(copy);
    }
    CloseHandle(named);
    return kinds;
}

// Sets every event and maps every block a client can duplicate out of `processId`: what a second user
// could do to the connections it reaches there.
void DisturbEverything(DWORD processId) {
    HANDLE named = OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId);
    if (named == nullptr) return;
    for (uintptr_t value = 4; value <= 0x4000; value += 4) {
        HANDLE copy = nullptr;
        if (!DuplicateHandle(named, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0, FALSE,
                             DUPLICATE_SAME_ACCESS))
            continue;
        const std::string type = ObjectType(copy);
        if (type == "Event") SetEvent(copy);
        if (type == "Section") {
            if (void* view = MapViewOfFile(copy, FILE_MAP_WRITE, 0, 0, 0)) {
                static_cast<pz::WintabContextBlock*>(view)->ClientWindow = 0;
                UnmapViewOfFile(view);
            }
        }
        CloseHandle(copy);
    }
    CloseHandle(named);
}

// The right to duplicate handles reaches every handle of the process that has to grant it: that process
// is not the service, and once a client has taken its connection nothing of it is left there, so a second
// client can neither end it nor read or change its packets.
TEST_F(WintabServer, TheNamedProcessHoldsNothingOfALiveConnection) {
    StartService();
    EXPECT_NE(namedId_, serviceId_) << "clients may duplicate handles out of the service itself";
    const DWORD idle = simtest::ThreadCount(serviceId_);
    RawClient& first = Connect();
    RawClient& second = Connect();
    ASSERT_NE(first.Block(), nullptr);
    ASSERT_NE(second.Block(), nullptr);
    // Wine's start-up of the new process holds a handle or two of its own for a moment: count once the
    // process has settled, so that only what stays is judged.
    std::map<std::string, int> kinds = DuplicableHandles(namedId_);
    for (int settle = 0; settle < 15 && (kinds["Process"] != 0 || kinds["Event"] != 2); ++settle) {
        Sleep(200);
        kinds = DuplicableHandles(namedId_);
    }
    for (const auto& kind : kinds) std::printf("duplicable: %d %s\n", kind.second, kind.first.c_str());
    // Wine also hands every new process its window station, desktop and a few registry keys.
    for (const char* forbidden : {"Thread", "Process", "File", "Token", "Job", "?"})
        EXPECT_EQ(kinds[forbidden], 0) << forbidden;
    EXPECT_EQ(kinds["Event"], 2) << "the request and sync events only";
    EXPECT_EQ(kinds["Section"], 0) << "no context block";

    DisturbEverything(namedId_);
    Sleep(500);  // a close event set would have ended a connection by now
    EXPECT_EQ(simtest::ThreadCount(serviceId_), idle + 2);
    for (RawClient* client : {&first, &second}) {
        pz::WintabContextBlock* block = client->Block();
        EXPECT_NE(block->ClientWindow, 0u);
        Command(*client, pz::kCommandEnable, [&] { return block->Enabled == 1; });
    }
}

TEST_F(WintabServer, AFullQueueDropsTheOldestAndCommand48EmptiesItKeepingTheSerial) {
    StartServiceWithTablet(Glide(kHover, 1000, 3000, 90));
    RawClient& client = Connect();
    ASSERT_NE(client.Block(), nullptr);
    pz::WintabContextBlock* block = client.Block();
    Command(client, pz::kCommandEnable, [&] { return block->Enabled == 1; });
    CheckSetUpInTime();
    WaitForTablet();
    WaitForQuietQueue(block);

    const uint32_t serial = block->PacketSerial;
    ASSERT_GT(serial, 64u) << "too few packets to fill the queue";
    ASSERT_EQ(block->QueueLength, 64u);
    for (uint32_t i = 0; i < 64; ++i)
        EXPECT_EQ(block->PacketQueue[i].Packet.pkSerialNumber, serial - 64 + i) << "entry " << i;
    Command(client, pz::kCommandEmptyQueue, [&] { return block->QueueLength == 0; });
    EXPECT_EQ(block->PacketSerial, serial);
}

TEST_F(WintabServer, EraserPacketsCarryCursor2AndAltitudeMinus900WithCursorMessages) {
    StartServiceWithTablet(Glide(kEraserHover, 4000, 3000, 4) + Glide(kEraserDown, 4160, 3000, 6, 400));
    MessageWindow window;
    RawClient& client = Connect();
    ASSERT_NE(client.Block(), nullptr);
    pz::WintabContextBlock* block = client.Block();
    block->ClientWindow = window.Value();
    block->Context.lcOptions = wintab::CXO_SYSTEM | wintab::CXO_MESSAGES | wintab::CXO_CSRMESSAGES;
    Command(client, pz::kCommandEnable, [&] { return block->Enabled == 1; });
    CheckSetUpInTime();
    WaitForTablet();
    WaitForQuietQueue(block);

    ASSERT_GT(block->QueueLength, 0u);
    EXPECT_TRUE(block->PacketQueue[0].Packet.pkChanged & 0x20) << "the first eraser packet after the pen";
    bool pressed = false;
    for (uint32_t i = 0; i < block->QueueLength; ++i) {
        const wintab::PACKET& packet = block->PacketQueue[i].Packet;
        EXPECT_EQ(packet.pkCursor, 2u) << "entry " << i;
        EXPECT_EQ(packet.pkOrientation.orAltitude, -900) << "entry " << i;
        EXPECT_EQ(packet.pkContext, block->ContextId);
        pressed = pressed || (packet.pkButtons == 1 && packet.pkNormalPressure > 0);
    }
    EXPECT_TRUE(pressed);

    PumpUntil([] { return false; }, 200);
    const LPARAM id = static_cast<LPARAM>(block->ContextId);
    const auto cursorChanges = window.Received(wintab::WT_CSRCHANGE);
    ASSERT_FALSE(cursorChanges.empty());
    EXPECT_EQ(cursorChanges[0].wParam, 1u);
    EXPECT_EQ(cursorChanges[0].lParam, id);
    const auto proximity = window.Received(wintab::WT_PROXIMITY);
    ASSERT_FALSE(proximity.empty());
    EXPECT_EQ(proximity[0].wParam, static_cast<WPARAM>(id));
    EXPECT_EQ(proximity[0].lParam, 0x10001);
    const auto packets = window.Received(wintab::WT_PACKET);
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets.back().wParam, 1u);
    EXPECT_EQ(packets.back().lParam, id);
}

TEST_F(WintabServer, OptionsZeroPostNoPacketOrCursorMessagesAndHoldThePointerUntilTheOnlyClientGivesUp) {
    StartServiceWithTablet(Glide(kHover, 2000, 3000, 5) + Glide(kTip, 2200, 3000, 5, 300) + kLeave + Pause(3000) +
                           Glide(kHover, 6000, 4000, 8) + Repeat(Report8(kHover, 6000 + 40 * 7, 4000, 0), 8) + kLeave);
    MessageWindow window;
    RawClient& client = Connect();
    ASSERT_NE(client.Block(), nullptr);
    pz::WintabContextBlock* block = client.Block();
    block->ClientWindow = window.Value();
    block->Context.lcOptions = 0;
    Command(client, pz::kCommandEnable, [&] { return block->Enabled == 1; });
    CheckSetUpInTime();

    // First stroke: this context is current and enabled.
    ASSERT_TRUE(PumpUntil(
        [&] {
            for (const auto& m : window.Received(wintab::WT_PROXIMITY))
                if (m.lParam == 0x10000) return true;
            return false;
        },
        15000))
        << "the pen never left";
    const uint32_t serial = block->PacketSerial;
    EXPECT_GT(serial, 5u);
    EXPECT_TRUE(window.Received(wintab::WT_PACKET).empty());
    EXPECT_TRUE(window.Received(wintab::WT_CSRCHANGE).empty());
    EXPECT_TRUE(recorder_.Injected(WM_MOUSEMOVE).empty());
    EXPECT_TRUE(recorder_.Injected(WM_LBUTTONDOWN).empty());

    // Second stroke: the only client gave up, so no context is current.
    Command(client, pz::kCommandDisable, [&] { return block->Enabled == 0; });
    WaitForTablet();
    Sleep(200);
    EXPECT_EQ(block->PacketSerial, serial);
    ASSERT_FALSE(recorder_.Injected(WM_MOUSEMOVE).empty());
    const POINT expected = simtest::ExpectedPoint(6000 + 40 * 7, 4000);
    const POINT last = recorder_.Injected(WM_MOUSEMOVE).back().point;
    EXPECT_LE(std::abs(last.x - expected.x), 6);
    EXPECT_LE(std::abs(last.y - expected.y), 6);
}

TEST_F(WintabServer, ClientsThatCloseOrAreKilledLeaveNoThreadOrHandleBehind) {
    StartService();
    HANDLE service = OpenProcess(PROCESS_DUP_HANDLE, FALSE, serviceId_);
    ASSERT_NE(service, nullptr);
    const simtest::Footprint base = simtest::SettledFootprint(service, serviceId_);
    ASSERT_GT(base.handles, 0u);

    for (int i = 0; i < 3; ++i) Connect();
    EXPECT_EQ(simtest::SettledFootprint(service, serviceId_).threads, base.threads + 3);
    clients_.clear();
    EXPECT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId_) == base.threads; }, 5000));
    EXPECT_EQ(simtest::SettledFootprint(service, serviceId_).handles, base.handles);

    const std::string readyName = "PzWintabChildReady" + std::to_string(GetCurrentProcessId());
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
    {
        Child child("\"" + simtest::ProgramPath("wintab_client_child.exe") + "\" " + readyName);
        ASSERT_TRUE(child.Started());
        ASSERT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0) << "the child did not connect";
        EXPECT_EQ(simtest::SettledFootprint(service, serviceId_).threads, base.threads + 1);
    }  // killed without closing
    EXPECT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId_) == base.threads; }, 5000));
    const simtest::Footprint after = simtest::SettledFootprint(service, serviceId_);
    EXPECT_EQ(after.threads, base.threads);
    EXPECT_EQ(after.handles, base.handles);
    CloseHandle(ready);
    CloseHandle(service);
}

// Anyone may end the handle broker (the right to duplicate out of it reaches its own process): the service
// starts a new one at once, the connections taken carry on, and new clients connect again.
TEST_F(WintabServer, AKilledBrokerIsReplacedAndConnectionsCarryOn) {
    const simtest::EventLogSince eventLog;
    ASSERT_TRUE(eventLog.Available());
    StartServiceWithTablet(Glide(kHover, 1000, 3000, 40) + Pause(2500) + Glide(kHover, 1000, 3000, 80));
    RawClient& client = Connect();
    ASSERT_NE(client.Block(), nullptr);
    pz::WintabContextBlock* block = client.Block();
    Command(client, pz::kCommandEnable, [&] { return block->Enabled == 1; });
    CheckSetUpInTime();

    HANDLE broker = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, namedId_);
    ASSERT_NE(broker, nullptr);
    ASSERT_TRUE(TerminateProcess(broker, 1));
    EXPECT_EQ(WaitForSingleObject(broker, 2000), WAIT_OBJECT_0);
    CloseHandle(broker);
    const DWORD killed = GetTickCount();
    DWORD named = 0;
    EXPECT_TRUE(PumpUntil(
        [&] {
            named = rawwintab::WaitForServer(0);
            return named != 0 && named != namedId_;
        },
        2000))
        << "no new broker";
    RawClient& late = Connect();
    EXPECT_NE(late.Block(), nullptr);
    EXPECT_LT(GetTickCount() - killed, 2000u) << "a new client connected only after " << GetTickCount() - killed;
    if (late.Block() != nullptr) {
        EXPECT_GT(late.Block()->ContextId, block->ContextId);
    }

    // The first client is current again once it enables, and the pen's second glide reaches it.
    Command(client, pz::kCommandEnable, [&] { return block->Enabled == 1; });
    const uint32_t serial = block->PacketSerial;
    WaitForTablet();
    EXPECT_GE(block->PacketSerial, serial + 40) << "the first client stopped receiving";
    EXPECT_NE(eventLog.Text().find("The Wintab handle broker ended; a new one was started"), std::string::npos)
        << eventLog.Text();
}

// What the Everyone entry of a process's DACL allows; 0 without one.
DWORD EveryoneAccess(DWORD processId) {
    HANDLE process = OpenProcess(READ_CONTROL, FALSE, processId);
    if (process == nullptr) return 0;
    DWORD needed = 0;
    GetKernelObjectSecurity(process, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    std::vector<BYTE> descriptor(needed + 1);
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    DWORD access = 0;
    if (GetKernelObjectSecurity(process, DACL_SECURITY_INFORMATION, descriptor.data(), needed, &needed) &&
        GetSecurityDescriptorDacl(descriptor.data(), &present, &dacl, &defaulted) && dacl != nullptr) {
        SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
        PSID everyone = nullptr;
        AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
        for (DWORD i = 0; i < dacl->AceCount; ++i) {
            void* entry = nullptr;
            if (!GetAce(dacl, i, &entry)) continue;
            auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
            if (allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE && EqualSid(&allowed->SidStart, everyone))
                access = allowed->Mask;
        }
        FreeSid(everyone);
    }
    CloseHandle(process);
    return access;
}

// Through the service manager, so that the stop request takes the service's own way down: the service
// waits for the listener and every client thread before it releases their blocks. Run as a service, it
// lets Everyone only wait on its own process; only the handle broker may be duplicated out of.
TEST_F(WintabServer, StopWithClientsConnectedReachesStopped) {
    InstalledService installed;
    SC_HANDLE service = installed.Handle();
    ASSERT_NE(service, nullptr) << "the service cannot be installed, or is installed already";
    EXPECT_TRUE(::StartServiceA(service, 0, nullptr));
    const DWORD named = rawwintab::WaitForServer(10000);
    EXPECT_NE(named, 0u);
    const DWORD serviceProcess = simtest::ParentProcessId(named);
    EXPECT_EQ(EveryoneAccess(serviceProcess), static_cast<DWORD>(SYNCHRONIZE)) << "the service process";
    EXPECT_EQ(EveryoneAccess(named), static_cast<DWORD>(PROCESS_DUP_HANDLE | SYNCHRONIZE)) << "the broker";
    RawClient& enabled = Connect();
    Connect();
    if (enabled.Block() != nullptr) Command(enabled, pz::kCommandEnable, [&] { return enabled.Block()->Enabled == 1; });

    SERVICE_STATUS status{};
    EXPECT_TRUE(ControlService(service, SERVICE_CONTROL_STOP, &status));
    EXPECT_TRUE(WaitForServiceState(service, SERVICE_STOPPED, 5000)) << "state " << ServiceState(service);
    EXPECT_TRUE(installed.Remove());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--desktop-prober") == 0) return RunDesktopProber(std::atoi(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
