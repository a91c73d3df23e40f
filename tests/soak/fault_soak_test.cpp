// Fault injection against the tablet service under Wine: tablets unplugged in the middle of a stroke,
// stops while a read is outstanding, Wintab clients killed without closing, clients that connect at the
// same instant, and clients that never name a window. Each case runs a few times in the everyday test
// run and its full count under `make soak` (PZ_SOAK=full).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client_table.h"
#include "object_names.h"
#include "process_footprint.h"
#include "raw_wintab_client.h"
#include "records.h"
#include "service_control.h"
#include "sim_tablet_harness.h"
#include "soak_count.h"
#include "wintab_types.h"

namespace {

using rawwintab::MessageWindow;
using rawwintab::PumpUntil;
using rawwintab::RawClient;
using namespace simtest;

// The 6000 ms pause after a lost tablet, and the search that follows it.
constexpr DWORD kFoundAgainBudgetMs = 6500;
constexpr DWORD kStopBudgetMs = 5000;

Child* StartTablet(unsigned productId, const std::string& script) {
    DeviceSpec tablet;
    tablet.productId = productId;
    return simtest::StartDevice(tablet, script);
}

// Each cycle strokes at a place of its own, so that the tablet's return shows as a move somewhere new.
unsigned CycleX(int cycle) {
    return 1500 + (cycle % 6) * 1200;
}
unsigned CycleY(int cycle) {
    return 1500 + (cycle % 4) * 1300;
}

std::vector<MouseRecord> InjectedRecords(const simtest::MouseRecorder& recorder) {
    std::vector<MouseRecord> injected;
    for (const MouseRecord& record : recorder.Records())
        if (record.injected) injected.push_back(record);
    return injected;
}

class FaultSoak : public ::testing::Test {
  protected:
    void SetUp() override {
        simtest::EnsureSettingsFile();
        SetCursorPos(1, 1);  // a move onto the pointer's own position may reach no hook
    }

    simtest::MouseRecorder recorder_;
};

// Every cycle hovers, presses the tip, moves and is unplugged with the tip down; the next cycle's tablet
// is plugged at once and waits for the service's next search. Cycle 0 creates what the first open keeps
// for good; the service's threads and handles after its loss are the baseline.
TEST_F(FaultSoak, UnplugsMidStrokeReleaseTheButtonAndLeaveNoThreadOrHandleBehind) {
    const int cycles = soak::Repetitions(3, 100);
    auto script = [](int cycle, bool stroke) {
        const std::string hover = Glide(kHover, CycleX(cycle), CycleY(cycle), 3);
        // The script's end unplugs the tablet, here with the tip still down.
        return stroke ? hover + Glide(kTip, CycleX(cycle) + 120, CycleY(cycle), 4, 300) : hover + Report8(0, 0, 0, 0);
    };
    std::unique_ptr<Child> device(StartTablet(kOwnLeaveProduct, script(0, true)));
    ASSERT_TRUE(simtest::WaitUntilPlugged(0, 10000));
    Child service(simtest::DesktopServiceCommand());
    ASSERT_NE(rawwintab::WaitForServer(10000), 0u) << "the service did not start";
    const DWORD serviceId = service.ProcessId();
    HANDLE process = OpenProcess(PROCESS_DUP_HANDLE, FALSE, serviceId);
    ASSERT_NE(process, nullptr);
    simtest::Footprint base, after;
    size_t seen = 0;
    DWORD lastEvent = 0, slowest = 0;
    // Cycles 0..cycles stroke; one more brings the pen back hovering to release the last press.
    for (int cycle = 0; cycle <= cycles + 1; ++cycle) {
        ASSERT_EQ(device->Wait(20000), 0u) << "cycle " << cycle << ": the tablet was not read to its end";
        if (cycle <= cycles) device.reset(StartTablet(kOwnLeaveProduct, script(cycle + 1, cycle + 1 <= cycles)));
        Sleep(200);  // the last events reach the hook

        const std::vector<MouseRecord> injected = InjectedRecords(recorder_);
        ASSERT_GT(injected.size(), seen) << "cycle " << cycle << " injected nothing";
        if (cycle > 0) {
            const DWORD foundAgain = injected[seen].tick - lastEvent;
            slowest = std::max(slowest, foundAgain);
            EXPECT_LE(foundAgain, kFoundAgainBudgetMs) << "cycle " << cycle;
        }
        seen = injected.size();
        lastEvent = injected.back().tick;
        // Each press so far has its release: the unplug released the one it interrupted.
        const size_t presses = recorder_.Injected(WM_LBUTTONDOWN).size();
        const size_t expectedPresses = static_cast<size_t>(std::min(cycle, cycles) + 1);
        ASSERT_EQ(presses, expectedPresses) << "cycle " << cycle;
        for (int i = 0; i < 40 && recorder_.Injected(WM_LBUTTONUP).size() < presses; ++i) Sleep(50);
        ASSERT_EQ(recorder_.Injected(WM_LBUTTONUP).size(), presses) << "cycle " << cycle;

        // The service is between a loss and its next search: the reader has ended and been joined.
        if (cycle == 0) base = simtest::SettledFootprint(process, serviceId, 4000);
        if (cycle == cycles) after = simtest::SettledFootprint(process, serviceId, 4000);
    }
    EXPECT_EQ(service.Wait(0), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_EQ(after.threads, base.threads);
    EXPECT_EQ(after.handles, base.handles);
    std::printf(
        "unplug soak: %d unplugs with the tip down, found again after at most %lu ms; "
        "threads %lu -> %lu, handles %lu -> %lu\n",
        cycles, static_cast<unsigned long>(slowest), static_cast<unsigned long>(base.threads),
        static_cast<unsigned long>(after.threads), static_cast<unsigned long>(base.handles),
        static_cast<unsigned long>(after.handles));
    CloseHandle(process);
}

// The ready event exists from the first open of a tablet until the service ends. A service started by
// the service manager injects its pointer events on a desktop of its own, where no hook of ours sees them.
bool TabletOpened(DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HANDLE ready = OpenEventA(SYNCHRONIZE, FALSE, pz::kWintabReadyEventName)) {
            CloseHandle(ready);
            return true;
        }
        if (GetTickCount() - start > timeoutMs) return false;
        Sleep(20);
    }
}

// Each start opens a tablet whose first report is read at once; the reader then waits in its next read
// when the stop request comes. Every other tablet has no leave report of its own, so a watchdog runs too.
TEST_F(FaultSoak, StopsWhileAReadIsOutstandingAllReachStopped) {
    const int stops = soak::Repetitions(3, 50);
    InstalledService installed;
    SC_HANDLE service = installed.Handle();
    ASSERT_NE(service, nullptr) << "the service cannot be installed, or is installed already";
    DWORD slowest = 0;
    for (int i = 0; i < stops; ++i) {
        SetCursorPos(1, 1);
        const unsigned product = i % 2 == 0 ? kOwnLeaveProduct : kSilentLeaveProduct;
        std::unique_ptr<Child> device(StartTablet(product, Report8(kHover, CycleX(i), CycleY(i), 0) + "wait 600000\n"));
        ASSERT_TRUE(simtest::WaitUntilPlugged(0, 10000)) << "start " << i << ": the tablet was not plugged";
        ASSERT_TRUE(::StartServiceA(service, 0, nullptr)) << "start " << i;
        ASSERT_TRUE(WaitForServiceState(service, SERVICE_RUNNING, 5000)) << "start " << i;
        ASSERT_TRUE(TabletOpened(5000)) << "start " << i << ": the tablet was not opened";
        Sleep(300);  // its first report is read and the reader waits in the next read

        DWORD processId = 0;
        ServiceState(service, &processId);
        HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
        const DWORD start = GetTickCount();
        SERVICE_STATUS status{};
        EXPECT_TRUE(ControlService(service, SERVICE_CONTROL_STOP, &status)) << "stop " << i;
        ASSERT_TRUE(WaitForServiceState(service, SERVICE_STOPPED, kStopBudgetMs))
            << "stop " << i << " ended in state " << ServiceState(service);
        slowest = std::max(slowest, GetTickCount() - start);
        if (process != nullptr) {
            EXPECT_EQ(WaitForSingleObject(process, kStopBudgetMs), WAIT_OBJECT_0) << "stop " << i << ": still running";
            CloseHandle(process);
        }
    }
    std::printf("stop soak: %d stops with a read outstanding, SERVICE_STOPPED after at most %lu ms\n", stops,
                static_cast<unsigned long>(slowest));
}

// A hover that moves every 20 ms for `durationMs`, back and forth across the tablet.
std::string LongHover(DWORD durationMs) {
    std::string text;
    for (DWORD t = 0, i = 0; t < durationMs; t += 20, ++i) {
        const unsigned step = i % 200;
        const unsigned x = 2000 + 30 * (step < 100 ? step : 200 - step);
        text += "+20 " + Report8(kHover, x, 3000, 0);
    }
    return text;
}

// A client in a process of its own connects, becomes current and is killed; the client that stays must
// become current again and receive packets, and a client that connects after all of them is served. Each
// client is killed only once the service holds its process, learnt from its window: a client killed
// sooner takes its window along and is let go without the process ever being opened, and the handle
// that must go with a killed client would never be put to the test.
TEST_F(FaultSoak, WintabClientsKilledWithoutClosingLeaveTheOthersServed) {
    const int kills = soak::Repetitions(3, 20);
    std::unique_ptr<Child> device(StartTablet(kOwnLeaveProduct, LongHover(kills * 6000 + 20000)));
    ASSERT_TRUE(simtest::WaitUntilPlugged(0, 10000));
    Child service(simtest::DesktopServiceCommand());
    ASSERT_NE(rawwintab::WaitForServer(10000), 0u) << "the service did not start";
    const DWORD serviceId = service.ProcessId();
    HANDLE process = OpenProcess(PROCESS_DUP_HANDLE, FALSE, serviceId);
    ASSERT_NE(process, nullptr);

    MessageWindow window;
    RawClient keeper;
    ASSERT_TRUE(keeper.Connect());
    keeper.Block()->ClientWindow = window.Value();
    keeper.Block()->Context.lcOptions |= wintab::CXO_MESSAGES;
    keeper.Command(pz::kCommandEnable);
    const pz::WintabContextBlock& block = *keeper.Block();
    auto packetsArrive = [&](const char* when) {
        const uint32_t serial = block.PacketSerial;
        const size_t messages = window.Received(wintab::WT_PACKET).size();
        EXPECT_TRUE(PumpUntil(
            [&] {
                return block.PacketSerial >= serial + 5 && window.Received(wintab::WT_PACKET).size() >= messages + 5;
            },
            5000))
            << when;
    };
    packetsArrive("before the first kill");
    const simtest::Footprint base = simtest::SettledFootprint(process, serviceId);

    const std::string readyName = "PzSoakClientReady" + std::to_string(GetCurrentProcessId());
    HANDLE ready = CreateEventA(nullptr, TRUE, FALSE, readyName.c_str());
    for (int i = 0; i < kills; ++i) {
        ResetEvent(ready);
        {
            Child child("\"" + simtest::ProgramPath("wintab_client_child.exe") + "\" " + readyName);
            ASSERT_TRUE(child.Started());
            ASSERT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0) << "client " << i << " did not connect";
            ASSERT_TRUE(PumpUntil([&] { return simtest::HoldsHandleTo(process, serviceId, child.Process()); }, 5000))
                << "the service never took the process of client " << i;
        }  // killed without closing
        packetsArrive(("after kill " + std::to_string(i)).c_str());
        EXPECT_EQ(block.Enabled, 1u);
    }
    EXPECT_TRUE(PumpUntil([&] { return simtest::ThreadCount(serviceId) == base.threads; }, 5000));
    const simtest::Footprint after = simtest::SettledFootprint(process, serviceId);
    EXPECT_EQ(after.threads, base.threads);
    EXPECT_EQ(after.handles, base.handles);

    MessageWindow newcomerWindow;
    RawClient newcomer;
    ASSERT_TRUE(newcomer.Connect()) << "no connection after the kills";
    newcomer.Block()->ClientWindow = newcomerWindow.Value();
    newcomer.Command(pz::kCommandEnable);
    const uint32_t serial = newcomer.Block()->PacketSerial;
    EXPECT_TRUE(PumpUntil([&] { return newcomer.Block()->PacketSerial >= serial + 5; }, 5000))
        << "the new client gets no packets";
    EXPECT_EQ(service.Wait(0), static_cast<DWORD>(STILL_ACTIVE));
    std::printf(
        "client soak: %d clients killed without closing; threads %lu -> %lu, handles %lu -> %lu, lock events "
        "%lu -> %lu\n",
        kills, static_cast<unsigned long>(base.threads), static_cast<unsigned long>(after.threads),
        static_cast<unsigned long>(base.handles), static_cast<unsigned long>(after.handles),
        static_cast<unsigned long>(base.lockEvents), static_cast<unsigned long>(after.lockEvents));
    newcomer.Close();
    keeper.Close();
    CloseHandle(ready);
    CloseHandle(process);
}

// The service under test with its own footprint and that of the process the control block names.
class ServedWintab {
  public:
    ServedWintab() : service_(simtest::DesktopServiceCommand()) {
        named_ = rawwintab::WaitForServer(10000);
        process_ = OpenProcess(PROCESS_DUP_HANDLE, FALSE, service_.ProcessId());
        broker_ = OpenProcess(PROCESS_DUP_HANDLE, FALSE, named_);
    }
    ~ServedWintab() {
        for (HANDLE handle : {process_, broker_})
            if (handle != nullptr) CloseHandle(handle);
    }
    ServedWintab(const ServedWintab&) = delete;
    ServedWintab& operator=(const ServedWintab&) = delete;

    bool Ready() const { return named_ != 0 && process_ != nullptr && broker_ != nullptr; }
    DWORD Threads() const { return simtest::ThreadCount(service_.ProcessId()); }
    simtest::Footprint Footprint() const { return simtest::SettledFootprint(process_, service_.ProcessId()); }
    DWORD BrokerHandles() const { return simtest::HandleCount(broker_, named_); }
    bool Running() { return service_.Wait(0) == STILL_ACTIVE; }

  private:
    Child service_;
    DWORD named_ = 0;
    HANDLE process_ = nullptr;
    HANDLE broker_ = nullptr;
};

struct Racer {
    HANDLE start = nullptr;
    int connects = 0;
    std::vector<uint32_t> numbers;  // ContextId of each connection this racer got
    int refused = 0;
    DWORD slowest = 0;

    static DWORD WINAPI Run(void* parameter) {
        auto* self = static_cast<Racer*>(parameter);
        WaitForSingleObject(self->start, INFINITE);
        for (int i = 0; i < self->connects; ++i) {
            const DWORD begin = GetTickCount();
            RawClient client;
            if (client.Connect())
                self->numbers.push_back(client.Block()->ContextId);
            else
                ++self->refused;
            self->slowest = std::max(self->slowest, GetTickCount() - begin);
        }  // each client closes at once
        return 0;
    }
};

// Two clients connect at the same instant, over and over: each gets a connection of its own or a clean
// refusal, never one that the other also got and never a wait for its time-out, and the service and the
// handle broker hold what they held before.
TEST_F(FaultSoak, RacingClientsGetConnectionsOfTheirOwnAndLeaveNothingBehind) {
    const int perRacer = soak::Repetitions(40, 400);
    ServedWintab served;
    ASSERT_TRUE(served.Ready()) << "the service did not start";
    const simtest::Footprint base = served.Footprint();
    const DWORD brokerBase = served.BrokerHandles();

    HANDLE start = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    Racer racers[2];
    HANDLE threads[2];
    for (int i = 0; i < 2; ++i) {
        racers[i].start = start;
        racers[i].connects = perRacer;
        threads[i] = CreateThread(nullptr, 0, Racer::Run, &racers[i], 0, nullptr);
        ASSERT_NE(threads[i], nullptr);
    }
    SetEvent(start);
    ASSERT_EQ(WaitForMultipleObjects(2, threads, TRUE, perRacer * 2 * 5000), WAIT_OBJECT_0);
    for (HANDLE thread : threads) CloseHandle(thread);
    CloseHandle(start);

    std::set<uint32_t> numbers;
    size_t connections = 0;
    for (const Racer& racer : racers) {
        connections += racer.numbers.size();
        numbers.insert(racer.numbers.begin(), racer.numbers.end());
        EXPECT_LT(racer.slowest, 2000u) << "a connect waited for its time-out";
    }
    EXPECT_EQ(numbers.size(), connections) << "a connection number went to two clients";
    EXPECT_GT(connections, static_cast<size_t>(perRacer)) << "most connects must succeed";
    EXPECT_TRUE(PumpUntil([&] { return served.Threads() == base.threads; }, 5000));
    const simtest::Footprint after = served.Footprint();
    EXPECT_EQ(after.threads, base.threads);
    EXPECT_EQ(after.handles, base.handles);
    const DWORD brokerAfter = served.BrokerHandles();
    EXPECT_EQ(brokerAfter, brokerBase);
    EXPECT_TRUE(served.Running());
    std::printf(
        "racing soak: 2 x %d racing connects, %zu connections with %zu distinct numbers, %d refused, slowest "
        "connect %lu ms; threads %lu -> %lu, handles %lu -> %lu, broker handles %lu -> %lu\n",
        perRacer, connections, numbers.size(), racers[0].refused + racers[1].refused,
        static_cast<unsigned long>(std::max(racers[0].slowest, racers[1].slowest)),
        static_cast<unsigned long>(base.threads), static_cast<unsigned long>(after.threads),
        static_cast<unsigned long>(base.handles), static_cast<unsigned long>(after.handles),
        static_cast<unsigned long>(brokerBase), static_cast<unsigned long>(brokerAfter));
}

// Two programs open and close contexts through our Wintab32.dll at the same time: every open succeeds
// and the service keeps no thread or handle of theirs.
TEST_F(FaultSoak, ProgramsOpeningContextsAtOnceThroughOurLibraryLeaveNothingBehind) {
    const int opens = soak::Repetitions(20, 200);
    ServedWintab served;
    ASSERT_TRUE(served.Ready()) << "the service did not start";
    const simtest::Footprint base = served.Footprint();
    const std::string command = "\"" + simtest::ProgramPath("wintab_open_child.exe") + "\" " + std::to_string(opens);
    Child first(command), second(command);
    ASSERT_TRUE(first.Started() && second.Started());
    EXPECT_EQ(first.Wait(opens * 5000), 0u) << "opens that failed in the first program";
    EXPECT_EQ(second.Wait(opens * 5000), 0u) << "opens that failed in the second program";
    EXPECT_TRUE(PumpUntil([&] { return served.Threads() == base.threads; }, 5000));
    const simtest::Footprint after = served.Footprint();
    EXPECT_EQ(after.threads, base.threads);
    EXPECT_EQ(after.handles, base.handles);
    std::printf("library soak: 2 programs x %d contexts opened at once; threads %lu -> %lu, handles %lu -> %lu\n",
                opens, static_cast<unsigned long>(base.threads), static_cast<unsigned long>(after.threads),
                static_cast<unsigned long>(base.handles), static_cast<unsigned long>(after.handles));
}

// Rounds of clients that connect and never name a window, as many as the client table holds, and one more
// that is refused: the service closes them within a few seconds, and the next round is served.
TEST_F(FaultSoak, ConnectionsThatNeverNameAWindowAreClosedWithinSeconds) {
    constexpr DWORD kClosedBudgetMs = 5000;  // the service's 3 s to name a window, and its next look
    const int rounds = soak::Repetitions(1, 5);
    ServedWintab served;
    ASSERT_TRUE(served.Ready()) << "the service did not start";
    const simtest::Footprint base = served.Footprint();
    DWORD slowest = 0;
    for (int round = 0; round < rounds; ++round) {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (size_t i = 0; i < ktpen::kClientSlots; ++i) {
            clients.push_back(std::make_unique<RawClient>());
            ASSERT_TRUE(clients.back()->Connect()) << "round " << round << ", client " << i;
        }
        RawClient beyond;
        EXPECT_FALSE(beyond.Connect()) << "round " << round << ": the table is full";
        const DWORD connected = GetTickCount();
        EXPECT_TRUE(PumpUntil([&] { return served.Threads() == base.threads; }, kClosedBudgetMs))
            << "round " << round << ": still " << served.Threads() - base.threads << " connections";
        slowest = std::max(slowest, GetTickCount() - connected);
    }
    const simtest::Footprint after = served.Footprint();
    EXPECT_EQ(after.threads, base.threads);
    EXPECT_EQ(after.handles, base.handles);
    MessageWindow window;
    RawClient named;
    ASSERT_TRUE(named.Connect()) << "no connection after the rounds";
    named.Block()->ClientWindow = window.Value();
    std::printf(
        "window-less soak: %d connects without a window in rounds of %d (one more refused each), all closed "
        "within %lu ms; threads %lu -> %lu, handles %lu -> %lu\n",
        rounds * static_cast<int>(ktpen::kClientSlots), static_cast<int>(ktpen::kClientSlots),
        static_cast<unsigned long>(slowest), static_cast<unsigned long>(base.threads),
        static_cast<unsigned long>(after.threads), static_cast<unsigned long>(base.handles),
        static_cast<unsigned long>(after.handles));
}

}  // namespace
