// PzTabTray.exe under Wine: its icon in the shell's notification area as simulated tablets come and go
// and as the settings program switches it, a second copy, the clicks on the icon and its menu with real
// input, "Exit" closing the settings program, "Options" opening the Control Panel applet, and the icon
// coming back when the taskbar is created again.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "live_tablet.h"
#include "main_window_ids.h"
#include "object_names.h"
#include "settings_program_rig.h"
#include "sim_hid_contract.h"
#include "tablet_tables.h"
#include "tray_rig.h"
#include "ui_kit.h"

namespace traytest {
namespace {

using settingstest::LiveTablet;

// The same product id the applet test treats as supported. The probe library must accept it for a
// plugged tablet to bring the icon.
constexpr uint16_t kSupportedTablet = 0x8201;
// ChooseMenuItem takes an item's index and this count: 0 is "Options" and 1 is "Exit".
constexpr unsigned kMenuItems = 2;  // "Options", "Exit"

// A supported tablet that is there without the system having announced it yet: its attributes and its
// pipe, but no arrival notification.
class SilentTablet {
  public:
    // Publishes device 0's attributes in the named mapping and creates its pipe, but sends no
    // arrival notification. Only a probe that looks for the device by itself can find it.
    SilentTablet() {
        const pzsim::SimHidAttributes attributes{pz::kVendorId, kSupportedTablet, 0xFF00, 1, 8, 0};
        attributes_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof attributes,
                                         pzsim::SimHidAttributesName(0).c_str());
        if (void* view = MapViewOfFile(attributes_, FILE_MAP_WRITE, 0, 0, 0); view != nullptr) {
            *static_cast<pzsim::SimHidAttributes*>(view) = attributes;
            UnmapViewOfFile(view);
        }
        // One message-mode instance with 64-byte buffers is created. Nothing ever writes to it, so
        // the tablet sends no reports.
        pipe_ = CreateNamedPipeA(pzsim::SimHidPipeName(0).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE, 1, 64, 64, 0,
                                 nullptr);
    }
    // Closing both handles takes the device's names away once no other process holds them, so the
    // tablet goes away when the test's scope ends.
    ~SilentTablet() {
        CloseHandle(pipe_);
        CloseHandle(attributes_);
    }

  private:
    HANDLE attributes_ = nullptr;
    HANDLE pipe_ = INVALID_HANDLE_VALUE;
};

// A window captioned like the mapping page's area picker, which "Exit" must close as well.
class AreaPickerStandIn {
  public:
    AreaPickerStandIn() {
        // The popup is never shown; only its caption matters to whatever looks for the area
        // picker.
        window_ = CreateWindowExA(0, "STATIC", "Active Area Setting", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                  nullptr);
    }
    ~AreaPickerStandIn() {
        // "Exit" may already have destroyed the window, hence the IsWindow check.
        if (IsWindow(window_)) DestroyWindow(window_);
    }
    bool Open() const { return IsWindow(window_) != FALSE; }

  private:
    HWND window_;
};

class TrayProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Closes tray programs left over from earlier runs. A second copy ends at once, so a
        // leftover would make this test's copy exit.
        CloseTrayPrograms();
        folder_ = PrepareFolder("tray_program", "PzTabTray.exe");
        SetCursorPos(400, 400);
    }
    void TearDown() override {
        // Closes a menu left open by a failed step before the programs are closed.
        if (OpenMenu() != nullptr) PressEscape();
        CloseTrayPrograms();
    }

    // The tray program started with a supported tablet plugged and the icon wanted, its icon shown.
    HWND StartWithIcon() {
        // The settings block and the tablet exist before the tray program starts, so its first
        // probe finds both. SettingsBlock(1) gives the show flag 1 that the first test's message
        // names.
        block_ = std::make_unique<SettingsBlock>(1);
        tablet_ = std::make_unique<LiveTablet>(kSupportedTablet, 8);
        tray_ = std::make_unique<TrayProgram>(folder_);
        HWND window = tray_->WaitForWindow();
        // Returns nullptr both when no window appears and when the icon does not appear, so a
        // caller needs only one check.
        if (window != nullptr && !IconBecomes(window, true)) return nullptr;
        return window;
    }

    // Opens the icon's menu the way the user does: a double click on the icon where real input can reach
    // it, else the shell's notification for it.
    HWND OpenMenuByDoubleClick(HWND window) {
        HWND icon = IconWindow(window);
        // Real clicks are used only when the icon window is the topmost window at its own centre.
        // Otherwise the message is posted the way the shell reports a double click.
        if (icon != nullptr && WindowFromPoint(uikit::ScreenCentre(icon)) == icon) {
            const POINT at = uikit::ScreenCentre(icon);
            uikit::ClickAt(at);
            uikit::ClickAt(at);
        } else {
            PostMessageW(window, pz::kMsgShellToTrayIcon, kTrayIconId, WM_LBUTTONDBLCLK);
        }
        HWND menu = nullptr;
        // menu stays nullptr if no menu opens within 3 s.
        uikit::PumpUntil([&] { return (menu = OpenMenu()) != nullptr; }, 3000);
        return menu;
    }

    // Members are destroyed in reverse order: tray_ first, then tablet_, then block_. This means
    // the tray program ends before its tablet and settings block go away.
    std::string folder_;
    std::unique_ptr<SettingsBlock> block_;
    std::unique_ptr<LiveTablet> tablet_;
    std::unique_ptr<TrayProgram> tray_;
};

TEST_F(TrayProgramTest, TheIconFollowsTheTabletAndTheShowFlag) {
    HWND window = StartWithIcon();
    ASSERT_NE(window, nullptr) << "no icon with a supported tablet and ShowTrayIcon 1";
    EXPECT_FALSE(IsWindowVisible(window)) << "the tray program's window is never shown";

    // The device notifications are sent and handled before Unplug and Plug return.
    tablet_->Unplug();
    EXPECT_FALSE(IconPresent(window)) << "unplugging the last tablet removes the icon";
    tablet_->Plug();
    EXPECT_TRUE(IconPresent(window)) << "plugging it in again restores the icon";

    // The settings program's message returns 1, and wParam 0 switches the icon off.
    EXPECT_EQ(SendMessageA(window, pz::kMsgSettingsToTrayIcon, 0, 0), 1);
    EXPECT_FALSE(IconPresent(window)) << "0x8517 with 0 removes the icon";
    tablet_->Unplug();
    tablet_->Plug();
    // The switched-off flag holds across a device arrival: replugging brings no icon.
    EXPECT_FALSE(IconPresent(window)) << "with the show flag 0 a plugged tablet brings no icon";
    EXPECT_EQ(SendMessageA(window, pz::kMsgSettingsToTrayIcon, 1, 0), 1);
    EXPECT_TRUE(IconPresent(window)) << "0x8517 with 1 adds the icon";
}

TEST_F(TrayProgramTest, WithoutTheSettingsBlockTheShowFlagIsZero) {
    LiveTablet tablet(kSupportedTablet, 8);
    TrayProgram tray(folder_);
    HWND window = tray.WaitForWindow();
    ASSERT_NE(window, nullptr);
    uikit::Pump(1500);  // past the start's second probe
    EXPECT_FALSE(IconPresent(window));
    tablet.Unplug();
    tablet.Plug();
    EXPECT_FALSE(IconPresent(window));
    EXPECT_EQ(SendMessageA(window, pz::kMsgSettingsToTrayIcon, 1, 0), 1);
    EXPECT_TRUE(IconPresent(window)) << "the settings program can still switch the icon on";
}

struct ProbeLibraryCase {
    const char* what;
    const char* name;  // the probe library beside the tray program, none when null
    bool iconWithTablet;
};

class ProbeLibrary : public TrayProgramTest, public ::testing::WithParamInterface<ProbeLibraryCase> {};

TEST_P(ProbeLibrary, DecidesWhetherATabletBringsTheIcon) {
    const ProbeLibraryCase& c = GetParam();
    SettingsBlock block(1);
    LiveTablet tablet(kSupportedTablet, 8);
    // Each case gets its own folder, with the probe library under c.name or with none at all.
    TrayProgram tray(PrepareFolder("tray_probe_library", "PzTabTray.exe", c.name));
    HWND window = tray.WaitForWindow();
    ASSERT_NE(window, nullptr);
    // With no library the icon does not appear within 2.5 s, so IconBecomes returns false.
    EXPECT_EQ(IconBecomes(window, true, 2500), c.iconWithTablet) << c.what;
    tablet.Unplug();
    tablet.Plug();
    EXPECT_EQ(IconPresent(window), c.iconWithTablet) << c.what << ", after a plug";
    EXPECT_EQ(SendMessageA(window, pz::kMsgSettingsToTrayIcon, 1, 0), 1);
    // The settings program's message shows the icon whatever the probe library found.
    EXPECT_TRUE(IconPresent(window)) << c.what << ": the settings program can always switch the icon on";
}

INSTANTIATE_TEST_SUITE_P(Names, ProbeLibrary,
                         ::testing::Values(ProbeLibraryCase{"the library", "KtUsbChk.dll", true},
                                           ProbeLibraryCase{"its fallback name", "KtUsbChk32.dll", true},
                                           ProbeLibraryCase{"no library", nullptr, false}));

TEST_F(TrayProgramTest, ATabletThatAnswersLateIsFoundBySecondProbe) {
    SettingsBlock block(1);
    TrayProgram tray(folder_);
    HWND window = tray.WaitForWindow();
    ASSERT_NE(window, nullptr);
    SilentTablet tablet;  // within the second before the start probes again, without any notification
    // No notification will come, so only the start's repeated probe can show the icon within 3 s.
    EXPECT_TRUE(IconBecomes(window, true, 3000));
}

TEST_F(TrayProgramTest, ASecondCopyEndsAtOnce) {
    TrayProgram first(folder_);
    HWND window = first.WaitForWindow();
    ASSERT_NE(window, nullptr);
    TrayProgram second(folder_);
    // The second copy must exit with 0 within 5 s and leave no window, while the first keeps
    // running with its window.
    EXPECT_EQ(second.WaitForExit(5000), 0u);
    EXPECT_EQ(FindTrayWindow(second.ProcessId()), nullptr);
    // A timeout of 0 returning STILL_ACTIVE means the first copy has not exited.
    EXPECT_EQ(first.WaitForExit(0), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(TrayProgramTest, ADoubleClickOrARightPressOpensTheMenuASingleClickDoesNot) {
    HWND window = StartWithIcon();
    ASSERT_NE(window, nullptr);
    HWND icon = IconWindow(window);
    ASSERT_NE(icon, nullptr) << "the icon cannot be reached by real input";
    const POINT at = uikit::ScreenCentre(icon);
    ASSERT_EQ(WindowFromPoint(at), icon);

    uikit::ClickAt(at);
    // Waits past the double-click time, so this click cannot pair with the next one into a double
    // click.
    uikit::Pump(GetDoubleClickTime() + 300);
    EXPECT_EQ(OpenMenu(), nullptr) << "a single left click opened the menu";

    uikit::ClickAt(at);
    uikit::ClickAt(at);
    EXPECT_TRUE(uikit::PumpUntil([] { return OpenMenu() != nullptr; }, 3000)) << "a double click";
    PressEscape();
    EXPECT_TRUE(uikit::PumpUntil([] { return OpenMenu() == nullptr; }, 3000));

    // The right press needs the pointer over the icon, because RightClick is given no position.
    uikit::MovePointer(at);
    RightClick();
    EXPECT_TRUE(uikit::PumpUntil([] { return OpenMenu() != nullptr; }, 3000)) << "a right-button press";
    PressEscape();
    EXPECT_TRUE(uikit::PumpUntil([] { return OpenMenu() == nullptr; }, 3000));
    EXPECT_TRUE(IconPresent(window));
}

TEST_F(TrayProgramTest, ExitClosesTheSettingsProgramAndEndsTheTrayProgram) {
    settingstest::ServiceWithTablet service(kSupportedTablet, 8);
    ASSERT_TRUE(service.Ready());
    // The show flag is set in the running service's block before the tray program starts, so the
    // program shows its icon at start.
    service.Block()->Record.ShowTrayIcon = 1;
    TrayProgram tray(folder_);
    HWND window = tray.WaitForWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(IconBecomes(window, true));
    settingstest::SettingsProgram program(settingstest::PrepareProgramFolder(true));
    ASSERT_NE(program.WaitForWindow(20000), nullptr);
    // Out of the way of the tray in the corner, as the user would move it.
    SetWindowPos(program.Window(), nullptr, 200, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The picker exists before the menu opens, so "Exit" has to find and close it.
    AreaPickerStandIn picker;

    HWND menu = OpenMenuByDoubleClick(window);
    ASSERT_NE(menu, nullptr);
    // Item 1 is "Exit": the tray program must end, and the settings program and picker must close.
    ChooseMenuItem(menu, 1, kMenuItems);
    EXPECT_EQ(tray.WaitForExit(5000), 0u) << "Exit ends the tray program";
    EXPECT_FALSE(IconPresent(window));
    EXPECT_NE(program.WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE)) << "the settings program is closed";
    EXPECT_TRUE(uikit::PumpUntil([&] { return !picker.Open(); }, 3000)) << "the area picker is closed";
}

TEST_F(TrayProgramTest, OptionsOpensTheControlPanelApplet) {
    SystemFile applet("PzTablet.cpl", simtest::ProgramPath("PzTablet.cpl"));
    SystemFile probe("KtUsbChk.dll", simtest::ProgramPath("KtUsbChk-sim.dll"));
    SystemFile settings("PzTablet.exe", simtest::ProgramPath("program_stand_in.exe"));
    ASSERT_TRUE(applet.Placed() && probe.Placed() && settings.Placed());
    ClearStandInLog();
    HWND window = StartWithIcon();
    ASSERT_NE(window, nullptr);

    HWND menu = OpenMenuByDoubleClick(window);
    ASSERT_NE(menu, nullptr);
    ChooseMenuItem(menu, 0, kMenuItems);
    EXPECT_TRUE(uikit::PumpUntil([] { return StandInLog().find("PzTablet.exe") != std::string::npos; }, 20000))
        << "the applet did not start the settings program: " << StandInLog();
    EXPECT_TRUE(IconPresent(window)) << "Options leaves the tray program running";
}

TEST_F(TrayProgramTest, TheIconComesBackWhenTheTaskbarIsCreatedAgain) {
    HWND window = StartWithIcon();
    ASSERT_NE(window, nullptr);
    // RegisterWindowMessageW returns the same id for the same name in every process. This lets the
    // test send the message the shell broadcasts.
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    ForgetIcon(window);  // what a restarting shell loses
    ASSERT_FALSE(IconPresent(window));
    SendMessageW(window, taskbarCreated, 0, 0);
    EXPECT_TRUE(IconPresent(window));

    // Switching the icon off before the taskbar message checks that the message respects the show
    // flag.
    SendMessageA(window, pz::kMsgSettingsToTrayIcon, 0, 0);
    SendMessageW(window, taskbarCreated, 0, 0);
    EXPECT_FALSE(IconPresent(window)) << "an icon the user switched off stays off";
}

TEST_F(TrayProgramTest, TheSettingsProgramsCheckBoxSwitchesTheIconThroughTheTrayProgram) {
    // The tray program must be under its system name for the check box to start it. The probe
    // library lets the plugged tablet count.
    SystemFile trayProgram("PzTabTray.exe", simtest::ProgramPath("PzTabTray.exe"));
    SystemFile probe("KtUsbChk.dll", simtest::ProgramPath("KtUsbChk-sim.dll"));
    ASSERT_TRUE(trayProgram.Placed() && probe.Placed());
    settingstest::ServiceWithTablet service(kSupportedTablet, 8);
    ASSERT_TRUE(service.Ready());
    // The flag starts at 0, so the first click checks the box.
    service.Block()->Record.ShowTrayIcon = 0;
    settingstest::SettingsProgram program(settingstest::PrepareProgramFolder(true));
    ASSERT_NE(program.WaitForWindow(20000), nullptr);

    program.Click(IDC_SHOW_TRAY_ICON);
    HWND window = nullptr;
    ASSERT_TRUE(
        uikit::PumpUntil([&] { return (window = FindWindowA(nullptr, pz::kTrayWindowCaption)) != nullptr; }, 10000))
        << "checking the box did not start the tray program";
    EXPECT_TRUE(IconBecomes(window, true, 5000));

    program.Click(IDC_SHOW_TRAY_ICON);
    EXPECT_TRUE(IconBecomes(window, false)) << "unchecking removes the icon";
    program.Click(IDC_SHOW_TRAY_ICON);
    EXPECT_TRUE(IconBecomes(window, true)) << "checking again adds it through the running copy";
    // Waits a second for a second copy to appear after the last click.
    uikit::Pump(1000);
    // FindWindowExA starts searching after window, so it finds only another top-level window with
    // the same caption.
    EXPECT_EQ(FindWindowExA(nullptr, window, nullptr, pz::kTrayWindowCaption), nullptr) << "a second copy stayed";
}

}  // namespace
}  // namespace traytest
