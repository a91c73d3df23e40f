#include "live_tablet.h"

#include <cstring>

#include "sim_hid_contract.h"
#include "tablet_tables.h"

namespace settingstest {

LiveTablet::LiveTablet(uint16_t productId, unsigned reportLength)
    : reportLength_(reportLength), pipe_(pzsim::SimHidPipeName(0)) {
    const pzsim::SimHidAttributes attributes{
        pz::kVendorId, productId, 0xFF00, 1, static_cast<uint16_t>(reportLength), 0};
    attributes_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof attributes,
                                     pzsim::SimHidAttributesName(0).c_str());
    if (attributes_ == nullptr) return;
    if (void* view = MapViewOfFile(attributes_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof attributes); view != nullptr) {
        std::memcpy(view, &attributes, sizeof attributes);
        UnmapViewOfFile(view);
    }
    pipe_.Plug();
}

LiveTablet::~LiveTablet() {
    pipe_.Unplug();
    if (attributes_ != nullptr) CloseHandle(attributes_);
}

std::vector<uint8_t> LiveTablet::Report(uint8_t status, unsigned x, unsigned y, unsigned pressure, uint8_t tiltX,
                                        uint8_t tiltY) const {
    if (reportLength_ == 8)
        return {0x02,
                status,
                static_cast<uint8_t>(x),
                static_cast<uint8_t>(x >> 8),
                static_cast<uint8_t>(y),
                static_cast<uint8_t>(y >> 8),
                static_cast<uint8_t>(pressure),
                static_cast<uint8_t>(pressure >> 8)};
    // Ten bytes: X and Y high byte first, pressure's top eight bits, then its low two above tilt X.
    return {0x02,
            status,
            static_cast<uint8_t>(x >> 8),
            static_cast<uint8_t>(x),
            static_cast<uint8_t>(y >> 8),
            static_cast<uint8_t>(y),
            static_cast<uint8_t>(pressure >> 2),
            static_cast<uint8_t>(((pressure & 3) << 6) | (tiltX & 0x3F)),
            static_cast<uint8_t>(tiltY & 0x7F),
            0};
}

bool LiveTablet::Send(uint8_t status, unsigned x, unsigned y, unsigned pressure, uint8_t tiltX, uint8_t tiltY) {
    bool connected = false;
    return pipe_.Send(Report(status, x, y, pressure, tiltX, tiltY), connected);
}

}  // namespace settingstest
