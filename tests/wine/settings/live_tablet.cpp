/*
 * Plays the pen side of a simulated tablet at index 0: the constructor publishes the device's
 * attributes, including the report length, through PublishDeviceAttributes and plugs the pipe only
 * if that worked. Send turns one pen state into a report of the length given at construction and
 * writes it to the pipe. The destructor unplugs before closing the attributes mapping, so the
 * device disappears in the same order for the service as a pulled cable.
 */
#include "live_tablet.h"

#include <cstring>

#include "sim_hid_contract.h"
#include "tablet_tables.h"

namespace settingstest {

// The attributes go into a pagefile-backed mapping named for `index`, sized to exactly one
// SimHidAttributes; a null result means the mapping could not be created, and the caller keeps the
// handle open for as long as the device should exist.
HANDLE PublishDeviceAttributes(unsigned index, uint16_t productId, unsigned reportLength) {
    const pzsim::SimHidAttributes attributes{
        pz::kVendorId, productId, 0xFF00, 1, static_cast<uint16_t>(reportLength), 0};
    HANDLE mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof attributes,
                                        pzsim::SimHidAttributesName(index).c_str());
    if (mapping == nullptr) return nullptr;
    if (void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof attributes); view != nullptr) {
        std::memcpy(view, &attributes, sizeof attributes);
        UnmapViewOfFile(view);
    }
    return mapping;
}

LiveTablet::LiveTablet(uint16_t productId, unsigned reportLength)
    : reportLength_(reportLength), pipe_(pzsim::SimHidPipeName(0)) {
    attributes_ = PublishDeviceAttributes(0, productId, reportLength);
    if (attributes_ != nullptr) pipe_.Plug();
}

LiveTablet::~LiveTablet() {
    pipe_.Unplug();
    if (attributes_ != nullptr) CloseHandle(attributes_);
}

bool LiveTablet::Send(uint8_t status, unsigned x, unsigned y, unsigned pressure, uint8_t tiltX, uint8_t tiltY) {
    bool connected = false;
    return pipe_.Send(pz::WritePenReport(reportLength_, {status, x, y, pressure, tiltX, tiltY}), connected);
}

}  // namespace settingstest
