// "KtUsbChk.dll": the USB ids of the devices present, for the settings programs' tablet probe.
#include "usb_device_list.h"

// Fills at most 32 entries of {vendor id, product id} and returns how many; cdecl, as callers expect.
extern "C" __declspec(dllexport) int __cdecl EnumUsbID(pz::UsbId* entries) {
    if (entries == nullptr) return 0;
    ktusbchk::UsbIdCollector collector(entries);
    ktusbchk::CollectPresentDevices(collector);
    return collector.Count();
}
