/*
 * Plays the keypad half of a simulated tablet: the constructor publishes the device's attributes
 * at `index` with five-byte reports and plugs the pipe only if that worked. Send writes one report
 * in which each group's held-key bits are ORed into that group's marker byte, and Press wraps one
 * key in a press report and an all-released report 100 ms apart.
 */
#include "live_keypad.h"

#include <vector>

#include "live_tablet.h"
#include "sim_hid_contract.h"

namespace settingstest {
namespace {

constexpr uint16_t kKeypadReportLength = 5;
// Each group's byte carries the marker 0xA0 and the held keys in its low bits.
constexpr uint8_t kGroupMarker = 0xA0;

}  // namespace

LiveKeypad::LiveKeypad(uint16_t productId, unsigned index) : pipe_(pzsim::SimHidPipeName(index)) {
    attributes_ = PublishDeviceAttributes(index, productId, kKeypadReportLength);
    if (attributes_ != nullptr) pipe_.Plug();
}

LiveKeypad::~LiveKeypad() {
    pipe_.Unplug();
    if (attributes_ != nullptr) CloseHandle(attributes_);
}

bool LiveKeypad::Send(uint8_t group1Keys, uint8_t group2Keys) {
    bool connected = false;
    const std::vector<uint8_t> report{0x00, 0x55, static_cast<uint8_t>(kGroupMarker | group1Keys), 0xAA,
                                      static_cast<uint8_t>(kGroupMarker | group2Keys)};
    return pipe_.Send(report, connected);
}

bool LiveKeypad::Press(int group, int key) {
    // Key 2 of group 0 gives held 0x04, so the first report carries 0xA4 for group 1 and a bare
    // 0xA0 for group 2.
    const auto held = static_cast<uint8_t>(1 << key);
    if (!Send(group == 0 ? held : 0, group == 1 ? held : 0)) return false;
    Sleep(100);
    return Send(0, 0);
}

}  // namespace settingstest
