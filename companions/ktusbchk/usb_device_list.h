// The USB devices present, as the library's two builds see them: SetupAPI's device list in KtUsbChk.dll,
// the simulated devices that simhid.exe plays in KtUsbChk-sim.dll.
#pragma once

#include "usb_id_collector.h"

namespace ktusbchk {

void CollectPresentDevices(UsbIdCollector& collector);

}  // namespace ktusbchk
