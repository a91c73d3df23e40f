// The ids EnumUsbID hands back: read from a device's hardware id text, each device once, never more than
// the caller's 32 entries.
#pragma once

#include "usb_probe.h"

namespace ktusbchk {

// Vendor and product id from a USB hardware or instance id such as "USB\VID_4B54&PID_8501&REV_0100"
// (case-insensitive); false when the text names no complete pair.
bool ParseUsbHardwareId(const char* text, pz::UsbId& id);

class UsbIdCollector {
  public:
    explicit UsbIdCollector(pz::UsbId* entries) : entries_(entries) {}

    // Adds an id not seen yet (a composite device lists one id per interface); false once full.
    bool Add(const pz::UsbId& id);
    bool Full() const { return count_ == pz::kUsbProbeEntries; }
    int Count() const { return count_; }

  private:
    pz::UsbId* entries_;
    int count_ = 0;
};

}  // namespace ktusbchk
