// The simulated devices simhid.exe plays: a device is present while its pipe exists (a script can unplug
// it while the attribute block stays), with the ids of its attribute block. The pipe is only looked at,
// never opened, so that the service keeps its one connection.
#include <windows.h>

#include "sim_hid_contract.h"
#include "usb_device_list.h"

namespace ktusbchk {
namespace {

bool PipeExists(unsigned index) {
    if (WaitNamedPipeA(pzsim::SimHidPipeName(index).c_str(), 1)) return true;
    return GetLastError() == ERROR_SEM_TIMEOUT;  // there, but connected to its reader
}

bool ReadSimulatedIds(unsigned index, pz::UsbId& id) {
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, pzsim::SimHidAttributesName(index).c_str());
    if (mapping == nullptr) return false;
    const auto* attributes = static_cast<const pzsim::SimHidAttributes*>(
        MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(pzsim::SimHidAttributes)));
    CloseHandle(mapping);
    if (attributes == nullptr) return false;
    id = {attributes->VendorId, attributes->ProductId};
    UnmapViewOfFile(attributes);
    return true;
}

}  // namespace

void CollectPresentDevices(UsbIdCollector& collector) {
    for (unsigned index = 0; index <= pzsim::kSimHidMaxIndex && !collector.Full(); ++index) {
        pz::UsbId id{};
        if (ReadSimulatedIds(index, id) && PipeExists(index)) collector.Add(id);
    }
}

}  // namespace ktusbchk
