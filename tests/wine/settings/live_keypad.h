// A simulated keypad played by the test itself, report by report: the tablet's key collection that the
// key service finds beside the pen's, at the moments the test presses its keys.
#pragma once

#include <windows.h>

#include <cstdint>

#include "sim_hid_pipe.h"

namespace settingstest {

class LiveKeypad {
  public:
    // The keys of tablet `productId` at simulated index `index` (the pen is at 0).
    LiveKeypad(uint16_t productId, unsigned index = 1);
    ~LiveKeypad();
    LiveKeypad(const LiveKeypad&) = delete;
    LiveKeypad& operator=(const LiveKeypad&) = delete;

    bool Plugged() const { return attributes_ != nullptr && pipe_.Plugged(); }
    // One report with the keys held in each group: bit 0 key 1 .. bit 3 key 4 (0: none held).
    bool Send(uint8_t group1Keys, uint8_t group2Keys = 0);
    // Presses and releases one key of a group (0 or 1, key 0..3).
    bool Press(int group, int key);

  private:
    HANDLE attributes_ = nullptr;
    SimHidPipe pipe_;
};

}  // namespace settingstest
