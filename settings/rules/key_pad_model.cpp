#include "key_pad_model.h"

#include <algorithm>
#include <cstring>

#include "key_action_plan.h"
#include "key_file.h"
#include "key_page_texts.h"
#include "launch_entry_text.h"

namespace pzui {
namespace {

constexpr uint8_t kActionMarker = 0xFF;

int ItemOrNone(uint8_t code, int itemCount) {
    return code < itemCount ? code : -1;
}

pz::KeyAction ActionCode(int selection) {
    // No selection (-1) stores code 0xFF, which the key service carries out as nothing.
    return {{kActionMarker, kActionMarker, kActionMarker, static_cast<uint8_t>(selection)}};
}

// NUL-terminated, cut to fit, the rest of the field zero.
template <size_t N>
void CopyField(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

}  // namespace

uint8_t DefaultKeyCode(int keyInGroup) {
    static const pz::KeySetRecord defaults = [] {
        pz::KeySetRecord record;
        pz::SetDefaultKeys(record);
        return record;
    }();
    return defaults.Groups[0].Actions[keyInGroup].Bytes[0];
}

KeyPadModel::KeyPadModel(KeyLayout layout, const pz::KeySetRecord& block)
    : groupCount_(layout == KeyLayout::kEightKeys ? 2 : 1) {
    std::memcpy(&loaded_, &block, RecordBytes());
    for (int group = 0; group < groupCount_; ++group) {
        for (int key = 1; key < kKeysPerGroup; ++key) {
            const KeySlot slot{group, key};
            if (!ktkey::IsActionCode(Loaded(slot)) || Loaded(slot).Bytes[3] != pz::kActionLaunch) continue;
            const ktkey::LaunchCommand command = ktkey::ReadLaunchEntry(loaded_.Groups[group].Launch[key]);
            launch_[Index(slot)] = {command.path, command.parameters};
        }
    }
}

KeyBoxStart KeyPadModel::StartOf(KeySlot slot) const {
    const pz::KeyAction& entry = Loaded(slot);
    const bool actionCode = ktkey::IsActionCode(entry);
    if (slot.key == 0) return {actionCode ? ItemOrNone(entry.Bytes[3], kFirstKeyItemCount) : 0, {}};
    if (!actionCode) return {0, CombinationText(entry)};
    return {ItemOrNone(entry.Bytes[3], kKeyItemCount), {}};
}

bool KeyPadModel::ScrollDisabledAtStart(int group) const {
    return loaded_.Groups[group].ScrollDisabled == 1;
}

CaptureResult KeyPadModel::KeyDown(std::optional<KeySlot> focused, uint8_t virtualKey, uint8_t scanCode) {
    // The first key's box is display only.
    const bool keyBox = focused && focused->group < groupCount_ && focused->key > 0;
    return capture_.KeyDown(keyBox ? &Pending(*focused) : nullptr, virtualKey, scanCode);
}

bool KeyPadModel::ChooseItem(KeySlot slot, int index) {
    if (slot.key == 0) return false;
    if (index == kLaunchItem) return true;
    if (index == 0) KeepDefaultItemZero(slot);
    return false;
}

void KeyPadModel::ConfirmLaunch(KeySlot slot, const std::string& path, const std::string& parameters) {
    launch_[Index(slot)] = {path, parameters};
}

void KeyPadModel::CancelLaunch(KeySlot slot) {
    launch_[Index(slot)] = {};
    KeepDefaultItemZero(slot);
}

// Item 0 shows the default key's name while the loaded entry is an action code and nothing was captured;
// choosing it then means that key. A loaded combination stays what item 0 shows.
void KeyPadModel::KeepDefaultItemZero(KeySlot slot) {
    if (Pending(slot).Bytes[0] != 0 || !ktkey::IsActionCode(Loaded(slot))) return;
    Pending(slot) = {{DefaultKeyCode(slot.key), 0, 0, 0}};
}

const pz::KeySetRecord& KeyPadModel::Save(const std::array<int, kMaxPageKeys>& selections,
                                          const std::array<bool, 2>& scrollChecked) {
    for (int group = 0; group < groupCount_; ++group) {
        for (int key = 0; key < kKeysPerGroup; ++key) {
            const KeySlot slot{group, key};
            WriteKey(slot, selections[Index(slot)]);
        }
        pending_.Groups[group].ScrollDisabled = scrollChecked[group] ? 1 : 0;
    }
    return pending_;
}

void KeyPadModel::WriteKey(KeySlot slot, int selection) {
    pz::LaunchEntry& launch = pending_.Groups[slot.group].Launch[slot.key];
    if (slot.key == 0) {
        // The first key cannot be changed on the page: its entry goes back as it came.
        Pending(slot) = Loaded(slot);
        launch = loaded_.Groups[slot.group].Launch[slot.key];
        return;
    }
    if (Pending(slot).Bytes[0] == 0) Pending(slot) = Loaded(slot);
    if (selection == 0) return;  // captured codes, the default key or the loaded entry
    Pending(slot) = ActionCode(selection);
    if (selection != kLaunchItem) return;
    CopyField(launch.Path, launch_[Index(slot)].path);
    CopyField(launch.Parameters, launch_[Index(slot)].parameters);
}

}  // namespace pzui
