// Report streams through the whole pen pipeline, as the reader and the watchdog deliver them, with any
// settings block and any Wintab context taking and giving back the pointer, degenerate areas and extents
// included. Besides the sanitizers' checks: absolute pointer positions stay on the desktop, the packet
// queue never exceeds its 64 slots, every button release follows a press of its own and a lost tablet
// leaves nothing pressed, and flips pause the reader at most 250 ms in every 1250.
#include <algorithm>
#include <memory>

#include "fuzz_input.h"
#include "mouse_event_flags.h"
#include "pen_pipeline.h"

namespace {

using namespace ktpen;

constexpr int32_t kDesktopMax = 65535;

constexpr uint32_t kFlipPauseMs = 250;
constexpr uint32_t kFlipCycleMs = 1250;  // a pause and the quiet second before the next one

class CheckingPort : public PlatformPort {
  public:
    void PointerEvent(uint32_t flags, int32_t dx, int32_t dy, const LastSentState&) override {
        if (flags & pz::kMouseAbsolute) fuzz::Require(dx >= 0 && dx <= kDesktopMax && dy >= 0 && dy <= kDesktopMax);
        CheckButtons(flags);
    }
    void SystemMouseEvent(uint32_t flags, int32_t, int32_t) override { CheckButtons(flags); }
    void Post(PostTarget, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    uint64_t PerformanceCounter() override { return counter_ += 5000; }
    uint64_t PerformanceFrequency() override { return 1000000; }
    uint32_t TickCount() override { return static_cast<uint32_t>(counter_ / 1000); }
    void Sleep(uint32_t milliseconds) override {
        counter_ += uint64_t{milliseconds} * 1000;
        slept_ += milliseconds;
        fuzz::Require(slept_ <= kFlipPauseMs + counter_ / 1000 / kFlipCycleMs * kFlipPauseMs);
    }
    bool AnyButtonDown() const { return leftDown_ || rightDown_; }

  private:
    void CheckButtons(uint32_t flags) {
        Edge(flags, pz::kMouseLeftDown, pz::kMouseLeftUp, leftDown_);
        Edge(flags, pz::kMouseRightDown, pz::kMouseRightUp, rightDown_);
    }
    // A press only while released, a release only while pressed.
    static void Edge(uint32_t flags, uint32_t downBit, uint32_t upBit, bool& down) {
        if (flags & downBit) {
            fuzz::Require(!down);
            down = true;
        }
        if (flags & upBit) {
            fuzz::Require(down);
            down = false;
        }
    }

    uint64_t counter_ = 0;
    uint64_t slept_ = 0;
    bool leftDown_ = false;
    bool rightDown_ = false;
};

void ReadSettings(fuzz::Input& in, pz::ControlPanelBlock& block) {
    block.Record.PressureLevel = in.Take<uint16_t>();
    block.Record.PositionWindow = in.Take<uint32_t>();
    block.Record.AreaLeft = in.Take<uint16_t>();
    block.Record.AreaTop = in.Take<uint16_t>();
    block.Record.AreaRight = in.Take<uint16_t>();
    block.Record.AreaBottom = in.Take<uint16_t>();
}

void ReadContext(fuzz::Input& in, pz::WintabContextBlock& context) {
    context.ContextId = 1537;
    context.ClientWindow = in.Take<uint32_t>();
    context.Enabled = in.Take<uint8_t>() & 1;
    context.Context.lcOptions = in.Take<uint32_t>();
    context.Context.lcOutOrgX = in.Take<int32_t>();
    context.Context.lcOutOrgY = in.Take<int32_t>();
    context.Context.lcOutExtX = in.Take<int32_t>();
    context.Context.lcOutExtY = in.Take<int32_t>();
    context.QueueLength = in.Take<uint8_t>() % (pz::kPacketQueueCapacity + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t setup = in.Take<uint8_t>();
    TabletProperties tablet;
    tablet.reportLength = setup & 1 ? 10 : 8;
    tablet.pressureMaximum = setup & 2 ? 511 : 1023;
    tablet.ownLeaveReport = (setup & 4) != 0;

    CheckingPort port;
    auto settings = std::make_unique<pz::ControlPanelBlock>();
    auto context = std::make_unique<pz::WintabContextBlock>();
    PenPipeline pipeline(port);
    if (setup & 8) {
        ReadSettings(in, *settings);
        pipeline.SetSettingsView(settings.get());
    }
    if (setup & 16) {
        ReadContext(in, *context);
        pipeline.SetCurrentContext(context.get());
    }
    pipeline.OnTabletOpened(tablet);
    pipeline.StartReading();

    while (!in.Empty()) {
        const uint8_t step = in.Take<uint8_t>();
        if (step == 0xFF) {
            pipeline.WatchdogCheck();
        } else if (step == 0xFE) {
            pipeline.EmptyQueue(context.get());
        } else if (step == 0xFD) {
            // The client's context becomes current, or gives up, at any moment of a stroke.
            pipeline.SetCurrentContext(pipeline.CurrentContext() == nullptr ? context.get() : nullptr);
        } else if (step == 0xFC) {
            pipeline.OnTabletLost();
            fuzz::Require(!port.AnyButtonDown());
        } else {
            // The reader passes on only reads of exactly the tablet's report length.
            uint8_t buffer[kReportBufferSize] = {};
            const size_t received = in.TakeBytes(buffer, std::min<size_t>(step % 16 + 1, tablet.reportLength));
            if (received == tablet.reportLength) pipeline.OnReportReceived(buffer, received);
        }
        fuzz::Require(context->QueueLength <= pz::kPacketQueueCapacity);
    }
    pipeline.OnTabletLost();  // as the service stops
    fuzz::Require(!port.AnyButtonDown());
    return 0;
}
