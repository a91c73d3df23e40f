// A platform that records every effect of the pen pipeline, on a simulated millisecond clock: pointer
// events, the watchdog's mouse_event, posted messages and queued packets.
#pragma once

#include <cstdint>
#include <vector>

#include "packet_builder.h"
#include "platform_port.h"

namespace pzrig {

struct Effect {
    enum class Kind { Pointer, MouseEvent, Post, Packet };
    Effect(Kind effectKind, uint32_t time, uint32_t reportIndex) : kind(effectKind), t(time), report(reportIndex) {}
    Kind kind;
    uint32_t t;       // the simulated clock, in milliseconds
    uint32_t report;  // the report being played or, between reports, the next one (from 0)
    uint32_t flags = 0;
    int32_t dx = 0, dy = 0;      // Pointer, MouseEvent
    ktpen::LastSentState state;  // Pointer
    ktpen::PostTarget target = ktpen::PostTarget::ClientWindow;
    uint32_t message = 0, wParam = 0, lParam = 0;  // Post
    uint32_t index = 0, queueLength = 0;           // Packet
    wintab::PACKET packet{};
};

class RecordingPlatform : public ktpen::PlatformPort, public ktpen::PacketObserver {
  public:
    const std::vector<Effect>& Effects() const { return effects_; }
    uint32_t Now() const { return now_; }
    void SetNow(uint32_t milliseconds) { now_ = milliseconds; }
    // Tags the effects recorded from now on.
    void SetReportIndex(uint32_t report) { report_ = report; }

    void PointerEvent(uint32_t flags, int32_t dx, int32_t dy, const ktpen::LastSentState& state) override;
    void SystemMouseEvent(uint32_t flags, int32_t dx, int32_t dy) override;
    void Post(ktpen::PostTarget target, uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam) override;
    void OnPacketQueued(uint32_t index, const wintab::PACKET& packet, uint32_t queueLength) override;
    // A 1 MHz counter and the tick count follow the clock.
    uint64_t PerformanceCounter() override { return uint64_t{now_} * 1000; }
    uint64_t PerformanceFrequency() override { return 1000000; }
    uint32_t TickCount() override { return now_; }
    // Time passes; a driver that runs the watchdog meanwhile overrides this.
    void Sleep(uint32_t milliseconds) override { now_ += milliseconds; }

  private:
    Effect& Record(Effect::Kind kind);

    std::vector<Effect> effects_;
    uint32_t now_ = 0;
    uint32_t report_ = 0;
};

std::vector<Effect> OfKind(const std::vector<Effect>& effects, Effect::Kind kind);

}  // namespace pzrig
