// The service's pointer buttons seen by a low-level mouse hook: every press it injects is released once,
// and nothing is released that it never pressed, when a drawing program's context takes the pointer in
// mid-stroke, when the tablet is unplugged and when the service stops.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "raw_wintab_client.h"
#include "service_control.h"
#include "sim_tablet_harness.h"

namespace {

using rawwintab::MessageWindow;
using rawwintab::PumpUntil;
using rawwintab::RawClient;
using simtest::Child;
using simtest::DeviceSpec;
using simtest::Glide;
using simtest::kHover;
using simtest::kOwnLeaveProduct;
using simtest::kTip;
using simtest::Report8;

constexpr DWORD kCommandTimeoutMs = 3000;
// Scripts start with this pause, in which the test connects its client.
const std::string kSetUpPause = simtest::Pause(2500);
const std::string kLeave = Report8(0, 0, 0, 0);

class PointerButtons : public ::testing::Test {
  protected:
    void SetUp() override {
        simtest::EnsureSettingsFile();
        SetCursorPos(1, 1);
    }
    void TearDown() override { client_.reset(); }

    void StartDevice(const std::string& script) {
        DeviceSpec tablet;
        tablet.productId = kOwnLeaveProduct;
        device_.reset(simtest::StartDevice(tablet, script));
        ASSERT_TRUE(device_->Started());
    }
    // The service in process, with a drawing program connected before the pen comes; its context starts
    // as the server makes it, driving the system cursor.
    void StartServiceWithClient() {
        service_ = std::make_unique<Child>(simtest::DesktopServiceCommand());
        ASSERT_TRUE(service_->Started());
        ASSERT_NE(rawwintab::WaitForServer(10000), 0u) << "the service published no control block";
        client_ = std::make_unique<RawClient>();
        ASSERT_TRUE(client_->Connect());
        client_->Block()->ClientWindow = window_.Value();
    }
    // The drawing program makes its context current and enabled without the system cursor.
    void TakeThePointer() {
        pz::WintabContextBlock* block = client_->Block();
        block->Context.lcOptions = wintab::CXO_MESSAGES;
        client_->Command(pz::kCommandEnable);
        ASSERT_TRUE(PumpUntil([&] { return block->Enabled == 1; }, kCommandTimeoutMs));
    }
    void WaitForDevice() {
        ASSERT_EQ(device_->Wait(30000), 0u) << "the device did not finish its script";
        Sleep(300);  // the last events reach the hook
    }
    size_t Count(WPARAM message) const { return recorder_.Injected(message).size(); }

    simtest::MouseRecorder recorder_;
    MessageWindow window_;
    std::unique_ptr<Child> device_;
    std::unique_ptr<Child> service_;
    std::unique_ptr<RawClient> client_;
};

// The context takes the pointer while the tip is down: the press is released at once, not left down
// for good once the pen is lifted and gone.
TEST_F(PointerButtons, AContextTakingThePointerMidStrokeReleasesThePress) {
    StartDevice(kSetUpPause + Glide(kHover, 3000, 3000, 3) + Glide(kTip, 3120, 3000, 4, 300) + simtest::Pause(1500) +
                Glide(kTip, 3280, 3000, 6, 300) + Glide(kHover, 3520, 3000, 3) + kLeave + simtest::Pause(300));
    StartServiceWithClient();
    ASSERT_TRUE(recorder_.WaitFor(WM_LBUTTONDOWN, 15000)) << "the tip never pressed";
    TakeThePointer();
    WaitForDevice();
    client_->Close();
    Sleep(300);

    EXPECT_EQ(Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(Count(WM_LBUTTONUP), 1u) << "the press was never released";
    const DWORD pressed = recorder_.Injected(WM_LBUTTONDOWN)[0].tick;
    if (Count(WM_LBUTTONUP) == 1) {
        EXPECT_LT(recorder_.Injected(WM_LBUTTONUP)[0].tick - pressed, 2500u);
    }
}

// A stroke the drawing program receives alone, cut by an unplug: nothing was pressed, nothing released.
TEST_F(PointerButtons, AnUnplugUnderTheContextReleasesNothingItNeverPressed) {
    StartDevice(kSetUpPause + Glide(kHover, 3000, 3000, 3) + Glide(kTip, 3120, 3000, 6, 300) + "unplug\n" +
                simtest::Pause(500));
    StartServiceWithClient();
    TakeThePointer();
    WaitForDevice();

    EXPECT_EQ(Count(WM_LBUTTONDOWN), 0u);
    EXPECT_EQ(Count(WM_LBUTTONUP), 0u);
}

// Through the service manager, so that the stop takes the service's own way down with the tip held.
TEST_F(PointerButtons, AStopWithTheTipDownReleasesThePressOnce) {
    StartDevice(Glide(kHover, 3000, 3000, 3) + Glide(kTip, 3120, 3000, 4, 300) + simtest::Pause(20000));
    simtest::InstalledService service;
    ASSERT_NE(service.Handle(), nullptr) << "the service is installed already";
    EXPECT_TRUE(::StartServiceA(service.Handle(), 0, nullptr));
    EXPECT_TRUE(recorder_.WaitFor(WM_LBUTTONDOWN, 15000)) << "the tip never pressed";
    EXPECT_EQ(Count(WM_LBUTTONUP), 0u) << "the tip is still down";

    SERVICE_STATUS status{};
    EXPECT_TRUE(ControlService(service.Handle(), SERVICE_CONTROL_STOP, &status));
    EXPECT_TRUE(simtest::WaitForServiceState(service.Handle(), SERVICE_STOPPED, 5000));
    Sleep(300);
    EXPECT_EQ(Count(WM_LBUTTONDOWN), 1u);
    EXPECT_EQ(Count(WM_LBUTTONUP), 1u);
}

}  // namespace
