// A simulated tablet played by the test itself, report by report at the moments the test chooses: the
// device the service and the probe library find, without a script fixed in advance.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "sim_hid_pipe.h"

namespace settingstest {

constexpr uint8_t kHover = 0x90;
constexpr uint8_t kTip = 0x91;
constexpr uint8_t kSide = 0x92;
constexpr uint8_t kEraserHover = 0xB0;
constexpr uint8_t kEraserDown = 0xB1;
constexpr uint8_t kLeft = 0x00;

// Tilt of 10-byte reports: X in six bits and Y in seven, with the pen upright at the middle of each.
constexpr uint8_t kUprightTiltX = 32;
constexpr uint8_t kUprightTiltY = 64;

class LiveTablet {
  public:
    // A tablet of our vendor at simulated index 0 with 8-byte (no tilt) or 10-byte (tilt) reports.
    LiveTablet(uint16_t productId, unsigned reportLength);
    ~LiveTablet();
    LiveTablet(const LiveTablet&) = delete;
    LiveTablet& operator=(const LiveTablet&) = delete;

    bool Plugged() const { return attributes_ != nullptr && pipe_.Plugged(); }
    // One report; the first waits until the service has opened the device.
    bool Send(uint8_t status, unsigned x, unsigned y, unsigned pressure, uint8_t tiltX = kUprightTiltX,
              uint8_t tiltY = kUprightTiltY);

  private:
    std::vector<uint8_t> Report(uint8_t status, unsigned x, unsigned y, unsigned pressure, uint8_t tiltX,
                                uint8_t tiltY) const;

    unsigned reportLength_;
    HANDLE attributes_ = nullptr;
    SimHidPipe pipe_;
};

}  // namespace settingstest
