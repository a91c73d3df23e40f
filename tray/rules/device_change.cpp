/*
 * Sorts a device-change notification into arrival, removal or ignored.
 */
#include "device_change.h"

namespace pztray {

DeviceChange ClassifyDeviceChange(uint32_t event, const uint32_t* deviceType) {
    // The event is checked first, so deviceType is never read for the other events.
    if (event != kDbtDeviceArrival && event != kDbtDeviceRemoveComplete) return DeviceChange::kIgnored;
    if (deviceType == nullptr || *deviceType != kDbtDevtypDeviceInterface) return DeviceChange::kIgnored;
    return event == kDbtDeviceArrival ? DeviceChange::kArrival : DeviceChange::kRemoval;
}

}  // namespace pztray
