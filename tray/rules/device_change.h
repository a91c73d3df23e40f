// Which WM_DEVICECHANGE notifications the tray program acts on: the arrival and the removal of a device
// interface. Other events, other kinds of device and a notification without its header are left alone.
#pragma once

#include <cstdint>

namespace pztray {

// The system's values (dbt.h).
constexpr uint32_t kDbtDeviceArrival = 0x8000;
constexpr uint32_t kDbtDeviceRemoveComplete = 0x8004;
constexpr uint32_t kDbtDevtypDeviceInterface = 5;

enum class DeviceChange { kIgnored, kArrival, kRemoval };

// `deviceType` points at the header's dbch_devicetype, or is null when the notification has no header.
// It is read only for arrival and removal, whose lParam is a header; other events' lParam may be anything.
DeviceChange ClassifyDeviceChange(uint32_t event, const uint32_t* deviceType);

}  // namespace pztray
