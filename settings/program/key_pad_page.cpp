/*
 * Runs the key page. Open copies one or two key groups from the key service's block into a
 * KeyPadModel, and OnInitDialog fills each key box with its language's items and its starting
 * choice. The model then decides what every key press and list choice means. Key presses on a
 * focused box reach Capture through PreTranslateMessage, and a captured combination replaces item
 * 0. A list choice is posted back to the page and, when the model asks for a program, runs the
 * page's single LaunchAppDialog before the choice is confirmed or cancelled. Save reads back every
 * box's selection and scroll check, and the model turns them into the bytes written over the
 * block.
 */
#include "key_pad_page.h"

#include "apply_captions.h"
#include "artwork_ids.h"
#include "key_page_ids.h"
#include "key_page_texts.h"
#include "key_set_block.h"
#include "record_text.h"
#include "wide_text.h"

namespace pzui {
namespace {

// Posted by a key box's CBN_SELENDOK so that the choice is carried out once the box has closed its list:
// wParam the page key's index, lParam the chosen item.
constexpr UINT kItemChosen = WM_APP + 1;

// Indexed by group; only the first GroupCount entries are used, so a four-key page never touches
// the second.
constexpr int kScrollBoxIds[2] = {IDC_SCROLL_OFF_1, IDC_SCROLL_OFF_2};

// Page keys are numbered group by group, so the dialog template must give the key boxes
// consecutive ids starting at IDC_KEY_BOX_1.
int BoxId(int pageKey) {
    return IDC_KEY_BOX_1 + pageKey;
}

// Inverse of the numbering used by Box and OnCommand: with four keys per group, page key 6 is
// group 1, key 2.
KeySlot SlotOfPageKey(int pageKey) {
    return {pageKey / kKeysPerGroup, pageKey % kKeysPerGroup};
}

}  // namespace

std::unique_ptr<KeyPadPage> KeyPadPage::Open(KeyLayout layout, HWND owner) {
    pz::KeySetRecord block{};
    // Eight keys read two KeyGroup records from the block's start and four keys read one; the rest
    // of `block` stays zeroed.
    const size_t bytes = (layout == KeyLayout::kEightKeys ? 2 : 1) * sizeof(pz::KeyGroup);
    if (!ReadKeySetBlock(block, bytes)) return nullptr;
    std::unique_ptr<KeyPadPage> page(new KeyPadPage(layout, block));
    // If Create cannot make the modeless window, the page is freed and the caller gets null, as
    // when the block is missing.
    if (!page->Create(owner)) return nullptr;
    return page;
}

// language_ is built from langId_, which works because langId_ is declared before it.
KeyPadPage::KeyPadPage(KeyLayout layout, const pz::KeySetRecord& block)
    : SkinDialog(layout == KeyLayout::kEightKeys ? IDD_KEYS_EIGHT : IDD_KEYS_FOUR),
      model_(layout, block),
      langId_(GetSystemDefaultLangID()),
      language_(KeyPageLanguage(langId_)) {}

KeyPadPage::~KeyPadPage() = default;

void KeyPadPage::DoDataExchange(CDataExchange* dx) {
    // Binds only the boxes the layout shows; on a four-key page the entries of boxes_ past the
    // first group stay unbound.
    for (int pageKey = 0; pageKey < model_.GroupCount() * kKeysPerGroup; ++pageKey)
        DDX_Control(dx, BoxId(pageKey), boxes_[pageKey]);
    for (int group = 0; group < model_.GroupCount(); ++group) DDX_Control(dx, kScrollBoxIds[group], scrollOff_[group]);
}

BOOL KeyPadPage::OnInitDialog() {
    SkinDialog::OnInitDialog();
    SetBackground(model_.GroupCount() == 2 ? IDB_BACK_KEYS8 : IDB_BACK_KEYS4);
    SetWindowTextUtf8(m_hWnd, KeyPageTitle(language_));
    // The launch dialog is made once here, owned by the page window, and reused for every key's
    // launch choice.
    launch_.emplace(m_hWnd, InterfaceLanguage(langId_));
    // Boxes must be filled before ShowStart, which replaces items and selects the starting item by
    // index.
    FillBoxes();
    for (int group = 0; group < model_.GroupCount(); ++group) {
        SetCaption(m_hWnd, kScrollBoxIds[group], DisableScrollText(language_));
        for (int key = 0; key < kKeysPerGroup; ++key) ShowStart({group, key});
        scrollOff_[group].SetCheck(model_.ScrollDisabledAtStart(group) ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void KeyPadPage::FillBoxes() {
    for (int pageKey = 0; pageKey < model_.GroupCount() * kKeysPerGroup; ++pageKey) {
        CComboBox& box = boxes_[pageKey];
        box.ResetContent();
        for (const std::string& item : KeyBoxItems(language_, pageKey % kKeysPerGroup))
            box.AddString(Wide(item.c_str()).c_str());
    }
}

void KeyPadPage::ShowStart(KeySlot slot) {
    const KeyBoxStart start = model_.StartOf(slot);
    if (start.item0) ReplaceItem(slot, 0, Wide(start.item0->c_str()));
    // The launch item is never rewritten for key 0 of a group. For the other keys it shows the
    // stored path and parameters only when it is the starting choice.
    if (slot.key > 0 && start.selected == kLaunchItem) ReplaceItem(slot, kLaunchItem, LaunchText(slot));
    Box(slot).SetCurSel(start.selected);
}

void KeyPadPage::ReplaceItem(KeySlot slot, int index, const std::wstring& text) {
    CComboBox& box = Box(slot);
    // Deleting and then inserting at the same index keeps every other item's index, so the indexes
    // the model uses stay valid. Callers select again afterwards.
    box.DeleteString(index);
    box.InsertString(index, text.c_str());
}

std::wstring KeyPadPage::LaunchText(KeySlot slot) const {
    // Record texts are widened and then turned into UTF-8 for LaunchItemText, whose result is
    // widened again for the box.
    const std::string path = Utf8(WideFromRecordText(model_.LaunchPath(slot)));
    const std::string parameters = Utf8(WideFromRecordText(model_.LaunchParams(slot)));
    return Wide(LaunchItemText(langId_, path, parameters).c_str());
}

std::optional<KeySlot> KeyPadPage::SlotOf(HWND window) const {
    // GetFocus gives null when no window of the thread has the focus.
    if (window == nullptr) return std::nullopt;
    for (int pageKey = 0; pageKey < model_.GroupCount() * kKeysPerGroup; ++pageKey)
        if (boxes_[pageKey].GetSafeHwnd() == window) return SlotOfPageKey(pageKey);
    return std::nullopt;
}

bool KeyPadPage::PreTranslateMessage(MSG& msg) {
    switch (msg.message) {
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // Every key release is reported to the model, whichever window has the focus.
            model_.KeyUp();
            break;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // A press the capture takes is neither translated nor dispatched, so the key box never
            // sees it.
            if (Capture(msg)) return true;
            break;
        default:
            break;
    }
    return SkinDialog::PreTranslateMessage(msg);
}

// True when the key press is taken by the capture (stored, or the repeat of a stored key).
bool KeyPadPage::Capture(const MSG& msg) {
    // The virtual key is the low byte of wParam and the scan code is bits 16 to 23 of lParam; for
    // example, lParam 0x001E0001 gives scan code 0x1E.
    const auto virtualKey = static_cast<uint8_t>(msg.wParam & 0xFF);
    const auto scanCode = static_cast<uint8_t>((msg.lParam >> 16) & 0xFF);
    // Empty when the focus is not on a key box; the model gets that and decides.
    const std::optional<KeySlot> focused = SlotOf(GetFocus());
    switch (model_.KeyDown(focused, virtualKey, scanCode)) {
        case CaptureResult::kCaptured:
            // The combination's text becomes item 0 and is selected, so item 0 shows the key's
            // captured keystroke.
            ReplaceItem(*focused, 0, Wide(model_.CaptureText().c_str()));
            Box(*focused).SetCurSel(0);
            return true;
        case CaptureResult::kSwallow:
            return true;
        case CaptureResult::kPassOn:
        default:
            return false;
    }
}

// The launch dialog disables the page; the main window is disabled too, so that no page switch, Save or
// Cancel can close the page while its dialog runs.
INT_PTR KeyPadPage::RunLaunchDialog() {
    HWND mainWindow = GetWindow(m_hWnd, GW_OWNER);
    // EnableWindow returns zero when the window was enabled before the call, so only a main window
    // that this call disabled is enabled again.
    const bool mainWasEnabled = mainWindow != nullptr && EnableWindow(mainWindow, FALSE) == 0;
    const INT_PTR result = launch_->DoModal();
    if (mainWasEnabled) EnableWindow(mainWindow, TRUE);
    return result;
}

void KeyPadPage::OnItemChosen(KeySlot slot, int index) {
    // A false result ends the handling here; only a true result runs the launch dialog.
    if (!model_.ChooseItem(slot, index)) return;
    if (RunLaunchDialog() != IDOK) {
        // Any result other than IDOK drops the launch choice in the model and puts the box back on
        // item 0.
        model_.CancelLaunch(slot);
        Box(slot).SetCurSel(0);
        return;
    }
    // Each text is limited to its record field's size less one.
    model_.ConfirmLaunch(slot, RecordText(launch_->AppPath, sizeof(pz::LaunchEntry::Path) - 1),
                         RecordText(launch_->AppParams, sizeof(pz::LaunchEntry::Parameters) - 1));
    ReplaceItem(slot, kLaunchItem, LaunchText(slot));
    Box(slot).SetCurSel(kLaunchItem);
}

void KeyPadPage::Save() {
    // Entries past the page's keys stay zero; on a four-key page the second scroll entry stays
    // false.
    std::array<int, kMaxPageKeys> selections{};
    for (int pageKey = 0; pageKey < model_.GroupCount() * kKeysPerGroup; ++pageKey)
        selections[pageKey] = boxes_[pageKey].GetCurSel();
    std::array<bool, 2> scrollChecked{};
    for (int group = 0; group < model_.GroupCount(); ++group)
        scrollChecked[group] = scrollOff_[group].GetCheck() == BST_CHECKED;
    SaveKeySetBlock(model_.Save(selections, scrollChecked), model_.RecordBytes());
}

bool KeyPadPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const std::optional<KeySlot> slot = SlotOf(reinterpret_cast<HWND>(lParam));
    if (HIWORD(wParam) != CBN_SELENDOK || !slot) return SkinDialog::OnCommand(wParam, lParam);
    // The selection is read now, while CBN_SELENDOK holds it, and carried in the message.
    PostMessageW(m_hWnd, kItemChosen, static_cast<WPARAM>(slot->group * kKeysPerGroup + slot->key),
                 Box(*slot).GetCurSel());
    return true;
}

bool KeyPadPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (message == kItemChosen) {
        // Turns the page key posted by OnCommand back into its slot.
        OnItemChosen(SlotOfPageKey(static_cast<int>(wParam)), static_cast<int>(lParam));
        return true;
    }
    return SkinDialog::OnMessage(message, wParam, lParam, result);
}

}  // namespace pzui
