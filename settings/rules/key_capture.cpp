#include "key_capture.h"

#include <cstring>

#include "key_names.h"

namespace pzui {
namespace {

constexpr int kMaxCombinationKeys = 3;

struct NamedCode {
    std::string name;  // empty: the key cannot be captured
    uint8_t code;
};

// A key with a name is stored by its own code. Under an input method a letter or digit arrives with a code
// of the input method's; its scan code tells which key it is.
NamedCode Identify(uint8_t virtualKey, uint8_t scanCode) {
    std::string name = KeyName(virtualKey);
    if (!name.empty()) return {name, virtualKey};
    if (const ScanCodeKey* row = FindScanCodeKey(scanCode)) return {row->name, row->code};
    return {{}, virtualKey};
}

}  // namespace

CaptureResult KeyCapture::KeyDown(pz::KeyAction* slotEntry, uint8_t virtualKey, uint8_t scanCode) {
    if (virtualKey == lastKeyCode_ || slotEntry == nullptr) return CaptureResult::kPassOn;
    const NamedCode key = Identify(virtualKey, scanCode);
    if (key.name.empty()) {
        lastKeyCode_ = virtualKey;
        return CaptureResult::kPassOn;
    }
    // The auto-repeat of the key stored last. The code that would be stored is compared, never the scan
    // code: W (scan code 0x11) after Ctrl (code 0x11) is a new key, and a letter held under an input method
    // is stored once.
    if (capturedCount_ >= 1 && slotEntry->Bytes[capturedCount_ - 1] == key.code) return CaptureResult::kSwallow;
    if (capturedCount_ >= kMaxCombinationKeys) {
        lastKeyCode_ = virtualKey;  // a fourth key is neither stored nor shown
        return CaptureResult::kPassOn;
    }
    if (capturedCount_ == 0) std::memset(slotEntry->Bytes, 0, sizeof slotEntry->Bytes);
    slotEntry->Bytes[capturedCount_++] = key.code;
    captureText_ += key.name + " ";
    return CaptureResult::kCaptured;
}

void KeyCapture::KeyUp() {
    captureText_.clear();
    lastKeyCode_ = 0;
    capturedCount_ = 0;
}

std::string CombinationText(const pz::KeyAction& action) {
    std::string text;
    for (int i = 0; i < kMaxCombinationKeys; ++i) {
        const std::string name = KeyName(action.Bytes[i]);
        if (name.empty()) break;
        text += name + " ";
    }
    return text;
}

}  // namespace pzui
