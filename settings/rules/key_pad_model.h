// What a key page edits: the groups of the KeySetRecord it copied from the KeySetBlock when it was created
// (LoadedKeySet), the entries it will write (PendingKeySet), the launch texts of its keys and the
// keystroke capture. The page's window code shows what this decides and copies Save's record to the block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "key_capture.h"
#include "records.h"

namespace pzui {

// The four-key layout edits group 1; the eight-key layout (product 0x8501) both groups.
enum class KeyLayout { kFourKeys, kEightKeys };

constexpr int kKeysPerGroup = 4;
constexpr int kMaxPageKeys = 2 * kKeysPerGroup;

// A key of the page: group 0 or 1 and the key's place in it, 0..3 (page keys 1..4 and 5..8).
struct KeySlot {
    int group;
    int key;
};

// The code item 0 of keys 2..4 stands for before anything is loaded or captured: the record's defaults
// (Alt, Shift, Space).
uint8_t DefaultKeyCode(int keyInGroup);

// How a key box starts: the item to select (-1: none, for an action code without an item) and the text
// that replaces item 0 (a loaded combination's names). A loaded launch selects item 4; its texts are
// LaunchPath and LaunchParams.
struct KeyBoxStart {
    int selected;
    std::optional<std::string> item0;
};

class KeyPadModel {
  public:
    // The record as the block holds it; the layout's groups are copied. Nothing is pending: codes captured
    // on an earlier visit that was left without Save are forgotten.
    KeyPadModel(KeyLayout layout, const pz::KeySetRecord& block);

    int GroupCount() const { return groupCount_; }
    // How much of the record the page reads and Save writes: 1556 or 3112 bytes.
    size_t RecordBytes() const { return static_cast<size_t>(groupCount_) * sizeof(pz::KeyGroup); }

    KeyBoxStart StartOf(KeySlot slot) const;
    bool ScrollDisabledAtStart(int group) const;

    // Keystroke capture; focused: the key box with the keyboard focus, if any.
    CaptureResult KeyDown(std::optional<KeySlot> focused, uint8_t virtualKey, uint8_t scanCode);
    void KeyUp() { capture_.KeyUp(); }
    const std::string& CaptureText() const { return capture_.CaptureText(); }

    // An item confirmed in the box of keys 2..4; true when it is item 4 and the launch dialog is to run.
    bool ChooseItem(KeySlot slot, int index);
    // The launch dialog's OK: the key launches path with parameters. The launch texts are kept as the
    // record holds them, in the system's ANSI code page, already cut to their fields by the caller.
    void ConfirmLaunch(KeySlot slot, const std::string& path, const std::string& parameters);
    // The launch dialog's Cancel: the path is forgotten and the box goes back to item 0.
    void CancelLaunch(KeySlot slot);
    const std::string& LaunchPath(KeySlot slot) const { return launch_[Index(slot)].path; }
    const std::string& LaunchParams(KeySlot slot) const { return launch_[Index(slot)].parameters; }

    // Save: the selected item of every key box by page key (-1: none) and the groups' "Disable scroll"
    // boxes. Returns the record whose first RecordBytes() bytes go to the block's start.
    const pz::KeySetRecord& Save(const std::array<int, kMaxPageKeys>& selections,
                                 const std::array<bool, 2>& scrollChecked);

    const pz::KeySetRecord& LoadedKeySet() const { return loaded_; }
    const pz::KeySetRecord& PendingKeySet() const { return pending_; }

  private:
    struct Launch {
        std::string path;
        std::string parameters;
    };
    static int Index(KeySlot slot) { return slot.group * kKeysPerGroup + slot.key; }
    const pz::KeyAction& Loaded(KeySlot slot) const { return loaded_.Groups[slot.group].Actions[slot.key]; }
    pz::KeyAction& Pending(KeySlot slot) { return pending_.Groups[slot.group].Actions[slot.key]; }
    const pz::KeyAction& Pending(KeySlot slot) const { return pending_.Groups[slot.group].Actions[slot.key]; }
    void KeepDefaultItemZero(KeySlot slot);
    void WriteKey(KeySlot slot, int selection);

    int groupCount_;
    pz::KeySetRecord loaded_{};
    pz::KeySetRecord pending_{};
    std::array<Launch, kMaxPageKeys> launch_;
    KeyCapture capture_;
};

}  // namespace pzui
