// The "Key Setting" page: one key box per tablet key (four keys, or eight in two groups) and each group's
// "Disable scroll" box. The user focuses a key box and presses the keys of a combination, or picks a mouse
// button, a program to launch, or nothing; Save writes the key record into the key service's block.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "controls.h"
#include "key_pad_model.h"
#include "launch_app_dialog.h"
#include "skin_dialog.h"
#include "sub_page.h"
#include "ui_language.h"

namespace pzui {

class KeyPadPage : public SkinDialog, public SubPage {
  public:
    // The page over a copy of the block's record, its window created and owned by `owner`; null when the
    // key service's block cannot be opened.
    static std::unique_ptr<KeyPadPage> Open(KeyLayout layout, HWND owner);
    ~KeyPadPage() override;

    HWND Window() const override { return GetSafeHwnd(); }
    void Save() override;
    void Cancel() override {}

    // Key presses and releases on a key box are the keystroke capture.
    bool PreTranslateMessage(MSG& msg) override;

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter and Escape do nothing on the page.
    void OnOK() override {}
    void OnCancel() override {}
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  private:
    KeyPadPage(KeyLayout layout, const pz::KeySetRecord& block);

    bool Capture(const MSG& msg);
    void FillBoxes();
    void ShowStart(KeySlot slot);
    void OnItemChosen(KeySlot slot, int index);
    INT_PTR RunLaunchDialog();
    void ReplaceItem(KeySlot slot, int index, const std::wstring& text);
    std::wstring LaunchText(KeySlot slot) const;
    std::optional<KeySlot> SlotOf(HWND window) const;
    CComboBox& Box(KeySlot slot) { return boxes_[slot.group * kKeysPerGroup + slot.key]; }

    KeyPadModel model_;
    uint16_t langId_;
    UiLanguage language_;
    std::array<CComboBox, kMaxPageKeys> boxes_;
    std::array<CButton, 2> scrollOff_;
    std::optional<LaunchAppDialog> launch_;
};

}  // namespace pzui
