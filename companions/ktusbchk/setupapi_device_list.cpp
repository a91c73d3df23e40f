// USB and HID devices present, from their instance ids ("USB\VID_xxxx&PID_xxxx\...").
#include <windows.h>

#include <setupapi.h>

#include "usb_device_list.h"

namespace ktusbchk {
namespace {

void CollectEnumerator(const char* enumerator, UsbIdCollector& collector) {
    HDEVINFO devices = SetupDiGetClassDevsA(nullptr, enumerator, nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (devices == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; !collector.Full() && SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        char instanceId[512] = {};
        pz::UsbId id{};
        if (SetupDiGetDeviceInstanceIdA(devices, &device, instanceId, sizeof instanceId, nullptr) &&
            ParseUsbHardwareId(instanceId, id))
            collector.Add(id);
    }
    SetupDiDestroyDeviceInfoList(devices);
}

}  // namespace

void CollectPresentDevices(UsbIdCollector& collector) {
    // The USB enumerator names every device once; HID adds collections of devices behind other buses.
    CollectEnumerator("USB", collector);
    CollectEnumerator("HID", collector);
}

}  // namespace ktusbchk
