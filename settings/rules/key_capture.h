// Keystroke capture on a key page: the user focuses a key box and presses the keys of a combination one
// after another while holding them (Ctrl, then Shift, then Z). Releasing any key ends the combination;
// the next press starts a new one that replaces it.
#pragma once

#include <cstdint>
#include <string>

#include "records.h"

namespace pzui {

enum class CaptureResult {
    kPassOn,    // the message goes on to the focused window as usual
    kSwallow,   // the message is dropped (the auto-repeat of a key already stored)
    kCaptured,  // stored: item 0 of the box becomes CaptureText() and is selected; the message is dropped
};

class KeyCapture {
  public:
    // A key press. slotEntry: the pending KeyAction of the key box that has the focus, or null when the
    // focus is elsewhere. virtualKey: the low byte of the key's virtual-key code; scanCode: bits 16..23 of
    // the key data.
    CaptureResult KeyDown(pz::KeyAction* slotEntry, uint8_t virtualKey, uint8_t scanCode);
    // A key release ends the combination.
    void KeyUp();

    // The names of the keys stored since the last release, each followed by one blank.
    const std::string& CaptureText() const { return captureText_; }
    int CapturedCount() const { return capturedCount_; }

  private:
    std::string captureText_;
    uint8_t lastKeyCode_ = 0;  // a key that was passed on: its repeats are passed on without a look
    int capturedCount_ = 0;
};

// The names of a stored combination, each followed by one blank, up to the first byte without a name.
std::string CombinationText(const pz::KeyAction& action);

}  // namespace pzui
