/*
 * Probes HID interfaces 0 to 32 in order and returns the first whose vendor, product and input
 * report length match the keypad, still open for the caller. Every other interface it opens is
 * closed again, and null means none matched.
 */
#include "keypad_finder.h"

#include "hid_device.h"
#include "keypad_match.h"

namespace ktkey {
namespace {
constexpr DWORD kLastInterfaceIndex = 32;
}  // namespace

HANDLE FindKeypad() {
    const GUID interfaceClass = pz::HidInterfaceClass();
    for (DWORD index = 0; index <= kLastInterfaceIndex; ++index) {
        HANDLE device = pz::OpenInterface(interfaceClass, index);
        if (device == nullptr) continue;
        pz::HidCollectionInfo info;
        if (pz::GetCollectionAttributes(device, info) && pz::GetCollectionCaps(device, info) &&
            IsKeypadCollection(info.vendorId, info.productId, info.inputReportLength))
            return device;
        CloseHandle(device);
    }
    return nullptr;
}

}  // namespace ktkey
