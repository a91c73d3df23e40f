// The "Key Setting" pages of PzTablet.exe under Wine, with the tablet service over a simulated tablet, the
// key host (PzKeyHost-sim.exe) over a simulated keypad, and real input: a combination pressed on a key box
// or a program chosen in the launch dialog is saved into the key file, and the tablet key then does it.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui_objects.h"
#include "key_page_ids.h"
#include "key_test_support.h"
#include "live_keypad.h"
#include "main_window_ids.h"
#include "process_windows.h"
#include "settings_program_rig.h"

namespace settingstest {
namespace {

constexpr uint16_t kFourKeyTablet = 0x8201;
constexpr uint16_t kEightKeyTablet = 0x8501;
// Milliseconds allowed for the settings program's main window to appear after start.
constexpr DWORD kStartMs = 20000;
constexpr char kHostProgram[] = "PzKeyHost-sim.exe";
// SetUp points this variable at probeOutput_; the launch probe later writes its arguments there,
// which is what the launch test reads back.
constexpr char kProbeOutputVariable[] = "PZ_LAUNCH_PROBE_OUT";

// GetTempPathA's result already ends in a backslash, so the name is appended directly.
std::string TempPath(const char* name) {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + name;
}

// Screen coordinates of the window's middle, as ClickAt expects; integer halves round toward zero.
POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// Both layouts have a second key box, so this recognises the four-key and the eight-key page
// alike.
bool IsKeyPage(HWND window) {
    return GetDlgItem(window, IDC_KEY_BOX_2) != nullptr;
}
// Its path box is an edit box; the key pages have a key box of the same number.
bool IsLaunchDialog(HWND window) {
    // Class names compare case-insensitively; with no such child the name stays empty and the test
    // is false.
    wchar_t name[16] = L"";
    GetClassNameW(GetDlgItem(window, IDC_LAUNCH_PATH), name, 16);
    return _wcsicmp(name, L"Edit") == 0;
}
// ComboLBox is the class of a combo box's dropped-down list, so this finds the list that a click
// on a key box opens.
bool IsDroppedList(HWND window) {
    wchar_t name[32] = L"";
    GetClassNameW(window, name, 32);
    return std::wcscmp(name, L"ComboLBox") == 0;
}

// Reads every item into a 300-character buffer, in list order, so the result can be compared with
// whole expected lists.
std::vector<std::wstring> Items(HWND box) {
    std::vector<std::wstring> items;
    const int count = static_cast<int>(SendMessageW(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[300] = L"";
        SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// The text of another process's edit box: only its own WM_GETTEXT knows it.
std::wstring EditText(HWND edit) {
    wchar_t text[300] = L"";
    SendMessageW(edit, WM_GETTEXT, 300, reinterpret_cast<LPARAM>(text));
    return text;
}

// CB_GETCURSEL gives a negative index when nothing is selected; that case reads as "(none)" so a
// comparison fails readably.
std::wstring Selected(HWND box) {
    const int index = static_cast<int>(SendMessageW(box, CB_GETCURSEL, 0, 0));
    if (index < 0) return L"(none)";
    return Items(box)[static_cast<size_t>(index)];
}

// Real key presses of `keys` in order, all held, then released in reverse.
void PressCombination(const std::vector<WORD>& keys) {
    std::vector<INPUT> inputs;
    for (bool up : {false, true}) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const WORD key = up ? keys[keys.size() - 1 - i] : keys[i];
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            // The scan code is filled in as well as the virtual key, so the page sees the same key
            // in either field.
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        }
    }
    // One event per SendInput with 60 ms between, and 200 ms at the end, so the page handles each
    // press before the next and the box text is final when the caller reads it.
    for (INPUT& input : inputs) {
        SendInput(1, &input, sizeof input);
        Sleep(60);
    }
    Sleep(200);
}

// The key file's entry of a key as its four bytes.
std::vector<uint8_t> FileEntry(const std::vector<uint8_t>& file, int group, int key) {
    // Keys count from 0 within a group, so key box 2 is group 0 key 1 and key box 6 is group 1 key
    // 1.
    const size_t offset = pz::kKeyFileReservedBytes + offsetof(pz::KeySetRecord, Groups) +
                          group * sizeof(pz::KeyGroup) + offsetof(pz::KeyGroup, Actions) + key * sizeof(pz::KeyAction);
    // A file too short for the entry gives an empty vector, which matches no expected entry, so a
    // waiting caller keeps waiting.
    if (file.size() < offset + 4) return {};
    return std::vector<uint8_t>(file.begin() + offset, file.begin() + offset + 4);
}

pz::KeySetRecord FileRecord(const std::vector<uint8_t>& file) {
    pz::KeySetRecord record{};
    // A file shorter than a whole key file leaves the record zeroed rather than partly copied.
    if (file.size() >= pz::kKeyFileSize) std::memcpy(&record, file.data() + pz::kKeyFileReservedBytes, sizeof record);
    return record;
}

// Starts the service with a simulated tablet, its keypad, the key host and the settings program in
// that order, and TearDown takes them down in the reverse order before restoring the settings
// file.
class KeyPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept so TearDown can write the exact bytes back over whatever the test left.
        originalSettings_ = ReadSettingsFile();
        WriteStandardSettingsFile(100);
        probeOutput_ = TempPath("pz_key_page_probe.txt");
        DeleteFileA(probeOutput_.c_str());
        SetEnvironmentVariableA(kProbeOutputVariable, probeOutput_.c_str());  // the host passes it on
        SetCursorPos(1, 1);
    }
    void TearDown() override {
        // The program goes first, then the host through its own stop command, then the keypad and
        // the service; ReleaseModifiers leaves no modifier down for the next test.
        program_.reset();
        StopHost();
        keypad_.reset();
        service_.reset();
        keytest::ReleaseModifiers();
        DeleteFileA(probeOutput_.c_str());
        // The file is truncated and rewritten with the saved bytes.
        std::ofstream(SettingsFilePath(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(originalSettings_.data()), originalSettings_.size());
    }

    // The service with the tablet, its keypad, the key host (which writes the default key file) and the
    // settings program.
    void StartAll(uint16_t product) {
        service_ = std::make_unique<ServiceWithTablet>(product, 8);
        ASSERT_TRUE(service_->Ready()) << "the service did not open the simulated tablet";
        keypad_ = std::make_unique<LiveKeypad>(product);
        ASSERT_TRUE(keypad_->Plugged());
        host_ = std::make_unique<simtest::Child>("\"" + simtest::ProgramPath(kHostProgram) + "\"");
        // The key file already exists with the defaults once this returns, which is why later
        // waits look for a particular entry rather than for the file.
        ASSERT_TRUE(Eventually([] { return KeyFile().size() == pz::kKeyFileSize; }, 10000)) << "no key file";
        // The settings program starts only after the key file is complete.
        StartProgram();
    }
    void StartProgram() {
        program_ = std::make_unique<SettingsProgram>(PrepareProgramFolder(true));
        ASSERT_NE(program_->WaitForWindow(kStartMs), nullptr) << "no main window";
    }
    void StopHost() {
        // A test that stopped before starting the host has nothing to stop.
        if (!host_) return;
        // A second instance with /stop ends the running host; each wait is bounded at 5 s.
        simtest::Child stop("\"" + simtest::ProgramPath(kHostProgram) + "\" /stop");
        stop.Wait(5000);
        host_->Wait(5000);
        host_.reset();
    }
    // Read afresh on every call, so polling sees the host's latest write.
    static std::vector<uint8_t> KeyFile() { return keytest::ReadFileBytes(keytest::WindowsDirectoryKeyFile()); }

    // "Key Setting": the page that comes up.
    HWND OpenKeyPage() {
        program_->Click(IDC_NAV_KEYS);
        // The page is found as any window of the program's process that has a second key box;
        // page_ keeps it for Box and later IsWindow checks.
        page_ = WaitForProcessWindow(program_->ProcessId(), IsKeyPage);
        // Paint is waited for but not required; a null page is returned to the caller to assert
        // on.
        if (page_ != nullptr) Eventually([&] { return Painted(page_); }, 3000);
        return page_;
    }
    // Null when the page has no control with that id, which is how the tests tell the layouts
    // apart.
    HWND Box(int id) const { return GetDlgItem(page_, id); }

    // A click on a key box opens its list and a second closes it again: the box keeps the focus.
    void FocusBox(int id) {
        ClickAt(CentreOf(Box(id)));
        // The list must be open before the second click, so that click closes it rather than
        // opening it.
        ASSERT_NE(WaitForProcessWindow(program_->ProcessId(), IsDroppedList, 3000), nullptr) << "no list";
        ClickAt(CentreOf(Box(id)));
        EXPECT_TRUE(Eventually([&] { return GetForegroundWindow() == page_; }, 3000));
        // The 200 ms pause lets the focus settle before keys are sent.
        Sleep(200);
    }
    // Opens the box's list and clicks its item `index`.
    void ChooseItem(int id, int index) {
        ClickAt(CentreOf(Box(id)));
        HWND list = WaitForProcessWindow(program_->ProcessId(), IsDroppedList, 3000);
        ASSERT_NE(list, nullptr) << "no list";
        // The item's point comes from the list's item height and first visible item: height 16,
        // top 0, index 4 gives y 4*16+8 = 72 at x 8 in client coordinates, then converted to
        // screen coordinates.
        const int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
        POINT item{8, (index - top) * height + height / 2};
        ClientToScreen(list, &item);
        ClickAt(item);
        Sleep(300);
    }

    // Saves with the main window's Save and waits until the key host has written what `done` looks for.
    void SaveAndWaitFor(const std::function<bool(const std::vector<uint8_t>&)>& done) {
        // The predicate is polled against fresh reads for up to 8 s, since the key file already
        // holds the defaults before the save.
        program_->Click(IDC_SAVE);
        EXPECT_TRUE(Eventually([&] { return done(KeyFile()); }, 8000)) << "the key file was not written";
        EXPECT_FALSE(IsWindow(page_)) << "Save closes the page";
    }
    // Cancel on the pen page ends the program; the tablet keys then act on whatever has the focus.
    void EndProgram() {
        // An exit code other than STILL_ACTIVE within 5 s means the process has ended.
        program_->Click(IDC_CANCEL);
        ASSERT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
    }

    std::vector<uint8_t> originalSettings_;
    std::string probeOutput_;
    // Declared before the pointers, so it is destroyed after all of them.
    keytest::KeyFileBackup backup_;  // no key file: the host starts from the defaults
    std::unique_ptr<ServiceWithTablet> service_;
    std::unique_ptr<LiveKeypad> keypad_;
    std::unique_ptr<simtest::Child> host_;
    std::unique_ptr<SettingsProgram> program_;
    // Stays set after the page closes; tests use IsWindow on it to see that a page has gone.
    HWND page_ = nullptr;
};

TEST_F(KeyPageTest, ACombinationPressedOnAKeyBoxIsSavedAndTheTabletKeyPressesIt) {
    StartAll(kFourKeyTablet);
    ASSERT_NE(OpenKeyPage(), nullptr) << "no key page";
    // Key boxes 5 and up exist only on the eight-key page.
    EXPECT_EQ(GetDlgItem(page_, IDC_KEY_BOX_5), nullptr) << "the four-key layout";
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_2)), L"Alt ") << "the default key 2 as loaded";
    // The first key's box cannot be changed on this layout.
    EXPECT_FALSE(IsWindowEnabled(Box(IDC_KEY_BOX_1)));

    FocusBox(IDC_KEY_BOX_2);
    PressCombination({VK_CONTROL, VK_SHIFT, 'Z'});
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_2)), L"Control Shift Z ");
    SaveAndWaitFor([](const std::vector<uint8_t>& file) {
        // The saved entry holds the virtual-key codes in the order pressed, 0x11 Control, 0x10
        // Shift, 0x5A Z, then a zero byte.
        return FileEntry(file, 0, 1) == std::vector<uint8_t>{0x11, 0x10, 0x5A, 0x00};
    });
    const pz::KeySetRecord saved = FileRecord(KeyFile());
    EXPECT_EQ(saved.Groups[0].Actions[0].Bytes[0], 0x11) << "the first key is written back as loaded";
    EXPECT_EQ(saved.Groups[0].Actions[2].Bytes[0], 0x10) << "key 3 keeps its Shift";
    EndProgram();

    // Recording starts only after the program has ended, so the strokes counted come from the
    // tablet key alone.
    simtest::KeyRecorder keys;
    ASSERT_TRUE(keypad_->Press(0, 1));
    EXPECT_TRUE(Eventually([&] { return keytest::KeyStrokes(keys).size() >= 6; }, 5000));
    // The tablet key replays the combination: each key down in order, then up in reverse, "+" for
    // down and "-" for up.
    EXPECT_EQ(keytest::KeyStrokes(keys), (std::vector<std::string>{"+11", "+10", "+5A", "-5A", "-10", "-11"}));
}

TEST_F(KeyPageTest, AProgramChosenInTheLaunchDialogStartsOnTheKeyPress) {
    StartAll(kFourKeyTablet);
    ASSERT_NE(OpenKeyPage(), nullptr) << "no key page";
    const std::string probe = simtest::ProgramPath("key_launch_probe.exe");
    const std::wstring probeWide(probe.begin(), probe.end());

    // Item 4 is "Launch Application", which opens the launch dialog instead of selecting straight
    // away.
    ChooseItem(IDC_KEY_BOX_3, 4);
    HWND dialog = WaitForProcessWindow(program_->ProcessId(), IsLaunchDialog);
    ASSERT_NE(dialog, nullptr) << "no launch dialog";
    EXPECT_EQ(uikit::Text(dialog), L"Select Launch Application");
    ClickAt(CentreOf(GetDlgItem(dialog, IDC_LAUNCH_PATH)));
    uikit::TypeKeys(probeWide);
    ClickAt(CentreOf(GetDlgItem(dialog, IDC_LAUNCH_PARAMS)));
    uikit::TypeKeys(L"alpha \"beta gamma\"");
    ClickAt(CentreOf(GetDlgItem(dialog, IDOK)));
    ASSERT_TRUE(Eventually([&] { return !IsWindow(dialog); }, 3000));
    // The box shows the path and the parameters with three spaces between them.
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_3)), L"Launch Application: " + probeWide + L"   alpha \"beta gamma\"");

    // The dialog keeps what was confirmed for the next key; Cancel there puts that box back on item 0.
    ChooseItem(IDC_KEY_BOX_4, 4);
    dialog = WaitForProcessWindow(program_->ProcessId(), IsLaunchDialog);
    ASSERT_NE(dialog, nullptr) << "no second launch dialog";
    EXPECT_EQ(EditText(GetDlgItem(dialog, IDC_LAUNCH_PATH)), probeWide);
    ClickAt(CentreOf(GetDlgItem(dialog, IDCANCEL)));
    ASSERT_TRUE(Eventually([&] { return !IsWindow(dialog); }, 3000));
    // After Cancel the fourth box shows its item 0.
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_4)), L"Space ");

    SaveAndWaitFor([](const std::vector<uint8_t>& file) {
        // A chosen list item is saved as three 0xFF bytes and its index, here 0x04 for the launch
        // item of key 3.
        return FileEntry(file, 0, 2) == std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x04};
    });
    const pz::KeySetRecord saved = FileRecord(KeyFile());
    EXPECT_EQ(std::string(saved.Groups[0].Launch[2].Path), probe);
    EXPECT_EQ(std::string(saved.Groups[0].Launch[2].Parameters), "alpha \"beta gamma\"");
    // 0x20 is the virtual-key code of Space, the default of key 4.
    EXPECT_EQ(FileEntry(KeyFile(), 0, 3), (std::vector<uint8_t>{0x20, 0, 0, 0})) << "key 4 keeps its Space";
    EndProgram();

    ASSERT_TRUE(keypad_->Press(0, 2));
    std::vector<uint8_t> launched;
    // The probe's output file is read repeatedly until it has content; the probe writes the
    // parameters it was started with.
    EXPECT_TRUE(Eventually([&] { return !(launched = keytest::ReadFileBytes(probeOutput_)).empty(); }, 10000))
        << "the program did not start";
    EXPECT_EQ(std::string(launched.begin(), launched.end()), "alpha \"beta gamma\"");
}

TEST_F(KeyPageTest, TheEightKeyLayoutWritesBothGroups) {
    StartAll(kEightKeyTablet);
    ASSERT_NE(OpenKeyPage(), nullptr) << "no key page";
    ASSERT_NE(Box(IDC_KEY_BOX_8), nullptr) << "the eight-key layout";
    // Box 5 is the first key of the second group and, like box 1, cannot be changed.
    EXPECT_FALSE(IsWindowEnabled(Box(IDC_KEY_BOX_5)));

    FocusBox(IDC_KEY_BOX_2);
    PressCombination({VK_SHIFT, 'X'});
    FocusBox(IDC_KEY_BOX_6);
    PressCombination({VK_CONTROL, 'A'});
    ChooseItem(IDC_KEY_BOX_8, 3);
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_8)), L"Right Key");
    ClickAt(CentreOf(Box(IDC_SCROLL_OFF_2)));
    EXPECT_TRUE(Eventually([&] { return uikit::IsChecked(Box(IDC_SCROLL_OFF_2)); }, 2000));

    SaveAndWaitFor([](const std::vector<uint8_t>& file) {
        // Box 8 is group 1 key 3; its item 3, Right Key, is saved as three 0xFF bytes and 0x03.
        return FileEntry(file, 1, 3) == std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x03};
    });
    const std::vector<uint8_t> file = KeyFile();
    // Shift then X as 0x10 and 0x58, and for box 6 Control then A as 0x11 and 0x41.
    EXPECT_EQ(FileEntry(file, 0, 1), (std::vector<uint8_t>{0x10, 0x58, 0, 0}));
    EXPECT_EQ(FileEntry(file, 1, 1), (std::vector<uint8_t>{0x11, 0x41, 0, 0}));
    const pz::KeySetRecord saved = FileRecord(file);
    // The second group's scroll box sets only that group's flag.
    EXPECT_EQ(saved.Groups[1].ScrollDisabled, 1);
    EXPECT_EQ(saved.Groups[0].ScrollDisabled, 0);
}

TEST_F(KeyPageTest, CancelAndPageSwitchesDiscardEdits) {
    StartAll(kFourKeyTablet);
    const std::vector<uint8_t> before = KeyFile();
    ASSERT_NE(OpenKeyPage(), nullptr);
    FocusBox(IDC_KEY_BOX_2);
    PressCombination({VK_CONTROL, 'Q'});
    ASSERT_EQ(Selected(Box(IDC_KEY_BOX_2)), L"Control Q ");

    // Another page and back: the record as the block holds it.
    program_->Click(IDC_NAV_PEN);
    EXPECT_FALSE(IsWindow(page_));
    ASSERT_NE(OpenKeyPage(), nullptr);
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_2)), L"Alt ");
    ChooseItem(IDC_KEY_BOX_3, 1);
    program_->Click(IDC_CANCEL);
    EXPECT_FALSE(IsWindow(page_)) << "Cancel closes the page";
    ASSERT_NE(program_->Window(), nullptr);
    EXPECT_TRUE(IsWindow(program_->Window())) << "and keeps the program";

    // A save now writes what the block held, not the capture of the first visit.
    ASSERT_NE(OpenKeyPage(), nullptr);
    // The item chosen before Cancel is gone as well; box 3 is back on its item 0.
    EXPECT_EQ(Selected(Box(IDC_KEY_BOX_3)), L"Shift ");
    program_->Click(IDC_SAVE);
    // Nothing changes in the file to wait for, so a fixed pause precedes the byte-for-byte
    // comparison with the key file from before the page opened.
    Sleep(1500);
    EXPECT_EQ(KeyFile(), before);
}

TEST_F(KeyPageTest, OpeningAndClosingThePagesLeavesNoGdiOrUserObjectsBehind) {
    StartAll(kFourKeyTablet);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, program_->ProcessId());
    ASSERT_NE(process, nullptr);
    const auto settled = [&] {
        uikit::GuiObjects now = uikit::CountGuiObjects(process);
        // Samples every 100 ms until three samples in a row match the last, or 30 tries, about 3 s
        // at most, and returns the latest counts.
        for (int still = 0, tries = 0; still < 3 && tries < 30; ++tries) {
            Sleep(100);
            const uikit::GuiObjects next = uikit::CountGuiObjects(process);
            still = next.gdi == now.gdi && next.user == now.user ? still + 1 : 0;
            now = next;
        }
        return now;
    };
    // Each round: the page, its launch dialog opened and cancelled, then the pen page again.
    const auto round = [&] {
        ASSERT_NE(OpenKeyPage(), nullptr);
        ChooseItem(IDC_KEY_BOX_2, 4);
        HWND dialog = WaitForProcessWindow(program_->ProcessId(), IsLaunchDialog);
        ASSERT_NE(dialog, nullptr);
        Eventually([&] { return Painted(dialog); }, 3000);
        ClickAt(CentreOf(GetDlgItem(dialog, IDCANCEL)));
        ASSERT_TRUE(Eventually([&] { return !IsWindow(dialog); }, 3000));
        program_->Click(IDC_NAV_PEN);
        ASSERT_TRUE(Eventually([&] { return !IsWindow(page_); }, 3000));
    };
    // One round runs before the baseline, so whatever the first round creates once is counted in
    // it.
    round();
    Eventually([&] { return Painted(program_->Window()); }, 3000);
    const uikit::GuiObjects first = settled();
    // A zero GDI count would mean the counting itself did not work.
    ASSERT_GT(first.gdi, 0u);
    // Twelve more rounds may not leave the counts higher than the baseline.
    for (int i = 0; i < 12; ++i) round();
    Eventually([&] { return Painted(program_->Window()); }, 3000);
    const uikit::GuiObjects after = settled();
    EXPECT_LE(after.gdi, first.gdi) << "GDI objects before " << first.gdi;
    EXPECT_LE(after.user, first.user) << "USER objects before " << first.user;
    CloseHandle(process);
}

// The item texts in the system's language (run again on a Simplified-Chinese system).
TEST_F(KeyPageTest, ItemTextsFollowTheSystemLanguage) {
    StartAll(kFourKeyTablet);
    ASSERT_NE(OpenKeyPage(), nullptr);
    // 0x0804 is the language ID of Simplified Chinese; any other system language expects the
    // English texts.
    const bool simplified = GetSystemDefaultLangID() == 0x0804;
    const std::vector<std::wstring> items = Items(Box(IDC_KEY_BOX_3));
    ASSERT_EQ(items.size(), 8u);
    const std::vector<std::wstring> english{
        L"Shift ",  L"Middle Key",     L"Left Key", L"Right Key", L"Launch Application",
        L"Disable", L"Keypad Setting", L"Res---"};
    const std::vector<std::wstring> chinese{L"Shift ",   L"鼠标中键", L"鼠标左键",     L"鼠标右键",
                                            L"运行程序", L"禁止",     L"键盘按键设置", L"Res---"};
    EXPECT_EQ(items, simplified ? chinese : english);
    // The first key's box has its own first item, different from the other boxes.
    EXPECT_EQ(Items(Box(IDC_KEY_BOX_1))[0], simplified ? L"橡皮擦" : L"Rubber");
    EXPECT_EQ(uikit::Text(Box(IDC_SCROLL_OFF_1)), simplified ? L"禁止滚动条" : L"Disable scroll");

    ChooseItem(IDC_KEY_BOX_2, 4);
    HWND dialog = WaitForProcessWindow(program_->ProcessId(), IsLaunchDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(uikit::Text(dialog), simplified ? L"选择要运行的程序" : L"Select Launch Application");
    EXPECT_EQ(uikit::Text(GetDlgItem(dialog, IDOK)), simplified ? L"确定" : L"OK");
    EXPECT_EQ(uikit::Text(GetDlgItem(dialog, IDC_LAUNCH_APP_LABEL)), simplified ? L"应用程序:" : L"Application:");
    ClickAt(CentreOf(GetDlgItem(dialog, IDCANCEL)));
}

}  // namespace
}  // namespace settingstest
