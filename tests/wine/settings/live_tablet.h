// A simulated tablet played by the test itself, report by report at the moments the test chooses: the
// device the service and the probe library find, without a script fixed in advance.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "pen_report_writer.h"
#include "sim_hid_pipe.h"

namespace settingstest {

constexpr uint8_t kHover = pz::kPenHover;
constexpr uint8_t kTip = pz::kPenTip;
constexpr uint8_t kSide = pz::kPenSide;
constexpr uint8_t kEraserHover = pz::kEraserHover;
constexpr uint8_t kEraserDown = pz::kEraserDown;
constexpr uint8_t kLeft = pz::kPenLeft;
using pz::kUprightTiltX;
using pz::kUprightTiltY;

// Publishes the attributes of the simulated device at `index` (our vendor, `productId`, the vendor usage,
// reports of `reportLength` bytes) for as long as the returned mapping is open; null on failure.
HANDLE PublishDeviceAttributes(unsigned index, uint16_t productId, unsigned reportLength);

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
    // Pulls the cable: the service's next read of the device fails.
    void Unplug() { pipe_.Unplug(); }
    // Plugs it in again.
    void Plug() { pipe_.Plug(); }

  private:
    unsigned reportLength_;
    HANDLE attributes_ = nullptr;
    SimHidPipe pipe_;
};

}  // namespace settingstest
