// PzTablet.exe under Wine with the tablet service and a simulated tablet played live by the test: how it
// starts (or refuses to), the pen page's controls against the live settings block, the pressure test
// area and the tilt indicator fed by the pen, Save and Cancel, the Chinese captions, and the GDI and USER
// objects it holds through repeated use.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "gui_objects.h"
#include "main_window_ids.h"
#include "object_names.h"
#include "settings_program_rig.h"

namespace settingstest {
namespace {

constexpr uint16_t kTiltTablet = 0x8201;  // 8- and 10-byte rows: tilt only with 10-byte reports
constexpr uint16_t kUnknownTablet = 0x1234;
constexpr DWORD kStartMs = 20000;

std::string TrayLogPath() {
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    return std::string(directory) + "tray_stand_in.log";
}

std::string TrayLog() {
    std::ifstream file(TrayLogPath());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string InstalledTrayPath() {
    char directory[MAX_PATH];
    GetSystemDirectoryA(directory, MAX_PATH);
    return std::string(directory) + "\\PzTabTray.exe";
}

void CloseTrayStandIns() {
    for (HWND tray; (tray = FindWindowA(nullptr, pz::kTrayWindowCaption)) != nullptr;) {
        PostMessageA(tray, WM_CLOSE, 0, 0);
        Eventually([&] { return !IsWindow(tray); }, 3000);
    }
}

// The system's double-click time as another process sees it. Wine keeps a copy per process and shares a
// change for the session under its temporary system parameters.
UINT SystemDoubleClickTime() {
    for (const char* key :
         {"Software\\Wine\\Temporary System Parameters\\Control Panel\\Mouse", "Control Panel\\Mouse"}) {
        char text[16] = "";
        DWORD size = sizeof text - 1;
        HKEY mouse = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &mouse) != ERROR_SUCCESS) continue;
        const LONG read =
            RegQueryValueExA(mouse, "DoubleClickSpeed", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
        RegCloseKey(mouse);
        if (read == ERROR_SUCCESS) return static_cast<UINT>(std::strtoul(text, nullptr, 10));
    }
    return GetDoubleClickTime();
}

int SliderPosition(HWND slider) {
    return static_cast<int>(SendMessageW(slider, TBM_GETPOS, 0, 0));
}

POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return Centre(place);
}

// Drags the picture thumb of a skinned slider by `dx` pixels with real pointer input.
void DragThumb(HWND slider, int dx) {
    HWND thumb = GetWindow(slider, GW_CHILD);
    ASSERT_NE(thumb, nullptr) << "the slider has no picture thumb";
    RECT place;
    GetWindowRect(thumb, &place);
    const POINT from = Centre(place);
    Drag(from, {from.x + dx, from.y});
}

// Dark pixels of column `x` within `reach` rows of `y`.
int DarkRun(const Capture& capture, int x, int y, int reach) {
    int dark = 0;
    for (int row = std::max(0, y - reach); row <= std::min(capture.height - 1, y + reach); ++row)
        dark += IsDark(capture.At(x, row)) ? 1 : 0;
    return dark;
}

// Dark pixels of a screen rectangle: the test area's client rectangle shows only what was drawn.
long InkIn(const RECT& area) {
    const Capture capture = CaptureScreen(area);
    return static_cast<long>(std::count_if(capture.pixels.begin(), capture.pixels.end(), IsDark));
}

class SettingsProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        originalFile_ = ReadSettingsFile();
        originalClickTime_ = GetDoubleClickTime();
        WriteStandardSettingsFile(100);
        DeleteFileA(TrayLogPath().c_str());
        SetCursorPos(1, 1);
    }
    void TearDown() override {
        program_.reset();
        service_.reset();
        CloseTrayStandIns();
        DeleteFileA(InstalledTrayPath().c_str());
        SetDoubleClickTime(originalClickTime_);
        std::ofstream(SettingsFilePath(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(originalFile_.data()), originalFile_.size());
    }

    void StartService(uint16_t product = kTiltTablet, unsigned reportLength = 8) {
        service_ = std::make_unique<ServiceWithTablet>(product, reportLength);
        ASSERT_TRUE(service_->Ready()) << "the service did not open the simulated tablet";
    }
    void StartProgram(const std::vector<std::string>& environment = {}) {
        program_ = std::make_unique<SettingsProgram>(PrepareProgramFolder(true), environment);
        ASSERT_NE(program_->WaitForWindow(kStartMs), nullptr) << "no main window";
    }
    pz::SettingsRecord& Record() const { return service_->Block()->Record; }
    LiveTablet& Pen() const { return service_->Tablet(); }

    // Pen reports at the tablet point under screen point `at`, moving a pixel each time.
    void PenAt(uint8_t status, POINT at, unsigned pressure, int reports, uint8_t tiltX = kUprightTiltX) {
        for (int i = 0; i < reports; ++i) {
            const POINT tablet = TabletPointOf({at.x + (i % 2), at.y});
            Pen().Send(status, tablet.x, tablet.y, pressure, tiltX);
            Sleep(15);
        }
    }

    std::vector<uint8_t> originalFile_;
    UINT originalClickTime_ = 500;
    std::unique_ptr<ServiceWithTablet> service_;
    std::unique_ptr<SettingsProgram> program_;
};

TEST_F(SettingsProgramTest, ASecondStartEndsAtOnceAndLeavesTheFirstAlone) {
    StartService();
    StartProgram();
    const HWND first = program_->Window();
    SettingsProgram second(PrepareProgramFolder(true));
    bool sawWindow = true;
    EXPECT_EQ(second.WaitForExit(5000, &sawWindow), 0u);
    EXPECT_FALSE(sawWindow);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(program_->Text(IDC_SENSITIVITY_LABEL), L"Nib Pressure Sensitivity: 100");
}

struct NoWindowCase {
    const char* what;
    uint16_t product;
    bool service;
    bool wintab;
    const wchar_t* says;  // part of what the program tells the user
};

class EndsWithoutWindow : public SettingsProgramTest, public ::testing::WithParamInterface<NoWindowCase> {};

// Dismisses the program's message box as the user does: a real click on its OK button.
void ClickOk(const SettingsProgram& program) {
    ClickAt(CentreOf(GetDlgItem(program.MessageBoxWindow(), IDOK)));
}

TEST_P(EndsWithoutWindow, SaysWhatIsMissingAndEnds) {
    const NoWindowCase& c = GetParam();
    std::unique_ptr<LiveTablet> tabletAlone;
    if (c.service)
        StartService(c.product);
    else
        tabletAlone = std::make_unique<LiveTablet>(c.product, 8);
    SettingsProgram program(PrepareProgramFolder(c.wintab));
    ASSERT_TRUE(Eventually([&] { return program.MessageBoxWindow() != nullptr; }, kStartMs))
        << c.what << ": no message";
    EXPECT_NE(program.MessageBoxText().find(c.says), std::wstring::npos) << c.what;
    ClickOk(program);
    bool sawWindow = true;
    EXPECT_NE(program.WaitForExit(kStartMs, &sawWindow), static_cast<DWORD>(STILL_ACTIVE)) << c.what;
    EXPECT_FALSE(sawWindow) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, EndsWithoutWindow,
                         ::testing::Values(NoWindowCase{"no supported tablet", kUnknownTablet, false, true,
                                                        L"No supported tablet"},
                                           NoWindowCase{"no tablet service", kTiltTablet, false, true, L"KTPEN.exe -s"},
                                           NoWindowCase{"no Wintab", kTiltTablet, true, false, L"Wintab32.dll"}));

// A save that did not happen says so and keeps the window, with the user's settings, open: with the
// settings file held by a program that lets nobody write it, and with the service gone.
TEST_F(SettingsProgramTest, ASaveThatDidNotHappenSaysWhyAndKeepsTheWindow) {
    StartService();
    StartProgram();
    program_->Click(IDC_PRESSURE_DEFAULT);
    ASSERT_EQ(Record().PressureLevel, 48);
    HANDLE holder = CreateFileA(SettingsFilePath().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    ClickAt(CentreOf(program_->Item(IDC_SAVE)));
    ASSERT_TRUE(Eventually([&] { return program_->MessageBoxWindow() != nullptr; }, 10000)) << "no message";
    EXPECT_NE(program_->MessageBoxText().find(L"could not write the settings file"), std::wstring::npos);
    CloseHandle(holder);
    EXPECT_EQ(ReadSettingsFile()[0], 100) << "the file keeps its old settings";
    ClickOk(*program_);
    EXPECT_TRUE(Eventually([&] { return program_->MessageBoxWindow() == nullptr; }, 3000));
    EXPECT_EQ(program_->WaitForExit(500), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(IsWindowVisible(program_->Window()));

    service_.reset();
    ClickAt(CentreOf(program_->Item(IDC_SAVE)));
    ASSERT_TRUE(Eventually([&] { return program_->MessageBoxWindow() != nullptr; }, 10000)) << "no message";
    EXPECT_NE(program_->MessageBoxText().find(L"tablet service (PzSuperPowerTablet) is not running"),
              std::wstring::npos);
    ClickOk(*program_);
    EXPECT_TRUE(Eventually([&] { return program_->MessageBoxWindow() == nullptr; }, 3000));
    EXPECT_EQ(program_->WaitForExit(500), static_cast<DWORD>(STILL_ACTIVE)) << "the window closed as if saved";
    EXPECT_TRUE(IsWindowVisible(program_->Window()));
    EXPECT_EQ(SliderPosition(program_->Item(IDC_PRESSURE_SLIDER)), 48) << "the user's setting is still there";
    program_->Click(IDC_CANCEL);
    EXPECT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
}

TEST_F(SettingsProgramTest, PenPageControlsWriteTheLiveBlock) {
    StartService();
    StartProgram();
    HWND pressure = program_->Item(IDC_PRESSURE_SLIDER);
    EXPECT_EQ(SliderPosition(pressure), 100);

    DragThumb(pressure, 60);
    const int dragged = SliderPosition(pressure);
    EXPECT_GT(dragged, 100);
    EXPECT_TRUE(Eventually([&] { return Record().PressureLevel == dragged; }, 3000)) << Record().PressureLevel;
    EXPECT_EQ(program_->Text(IDC_SENSITIVITY_LABEL), L"Nib Pressure Sensitivity: " + std::to_wstring(dragged));

    // "Default": 48 everywhere, and the curve passes through (100, 75) of its frame.
    HWND curve = FindWindowExW(program_->Window(), nullptr, L"PzWTCurve", nullptr);
    ASSERT_NE(curve, nullptr);
    const RECT frame = ClientOnScreen(curve);
    auto magentaNear = [&](const Capture& capture, int x, int y) { return capture.Near(x, y, RGB(255, 0, 255), 0, 2); };
    EXPECT_FALSE(magentaNear(CaptureScreen(frame), 100, 75)) << "level " << dragged;
    program_->Click(IDC_PRESSURE_DEFAULT);
    EXPECT_EQ(Record().PressureLevel, 48);
    EXPECT_EQ(SliderPosition(pressure), 48);
    EXPECT_EQ(program_->Text(IDC_SENSITIVITY_LABEL), L"Nib Pressure Sensitivity: 48");
    EXPECT_TRUE(Eventually([&] { return magentaNear(CaptureScreen(frame), 100, 75); }, 3000));

    // The double-click slider sets the system's double-click time when released.
    HWND click = program_->Item(IDC_CLICK_SLIDER);
    DragThumb(click, -40);
    const int position = SliderPosition(click);
    EXPECT_TRUE(Eventually([&] { return SystemDoubleClickTime() == static_cast<UINT>(900 - position); }, 3000))
        << SystemDoubleClickTime() << " for position " << position;
}

TEST_F(SettingsProgramTest, KeyboardChangesOfASliderReachTheLabelAndTheSetting) {
    StartService();
    StartProgram();
    HWND pressure = program_->Item(IDC_PRESSURE_SLIDER);
    // A click on the thumb without a move gives the slider the keyboard and leaves its position.
    ClickAt(CentreOf(GetWindow(pressure, GW_CHILD)));
    ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == program_->Window(); }, 3000));
    Sleep(300);
    ASSERT_EQ(SliderPosition(pressure), 100);

    uikit::PressKey(VK_PRIOR);
    EXPECT_TRUE(Eventually([&] { return SliderPosition(pressure) != 100; }, 3000)) << "Page Up moved nothing";
    const int paged = SliderPosition(pressure);
    EXPECT_TRUE(Eventually([&] { return Record().PressureLevel == paged; }, 3000)) << Record().PressureLevel;
    EXPECT_EQ(program_->Text(IDC_SENSITIVITY_LABEL), L"Nib Pressure Sensitivity: " + std::to_wstring(paged));

    uikit::PressKey(VK_NEXT);
    EXPECT_TRUE(Eventually([&] { return SliderPosition(pressure) != paged; }, 3000)) << "Page Down moved nothing";
    EXPECT_TRUE(Eventually([&] { return Record().PressureLevel == SliderPosition(pressure); }, 3000));
}

TEST_F(SettingsProgramTest, TheFastEndSetsTheFastestUsableTimeAndCancelPutsBackTheOneFound) {
    SetDoubleClickTime(450);
    ASSERT_TRUE(Eventually([] { return SystemDoubleClickTime() == 450; }, 3000));
    StartService();
    StartProgram();
    HWND click = program_->Item(IDC_CLICK_SLIDER);
    EXPECT_EQ(SliderPosition(click), 450);
    DragThumb(click, 400);
    EXPECT_EQ(SliderPosition(click), 900);
    EXPECT_TRUE(Eventually([] { return SystemDoubleClickTime() == 200; }, 3000)) << SystemDoubleClickTime();

    program_->Click(IDC_CANCEL);
    EXPECT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(Eventually([] { return SystemDoubleClickTime() == 450; }, 3000)) << SystemDoubleClickTime();
}

TEST_F(SettingsProgramTest, TheThumbStaysDrawnUnderARestingPointerWithItsTooltipClearOfTheLabels) {
    StartService();
    StartProgram();
    for (int slider : {IDC_PRESSURE_SLIDER, IDC_CLICK_SLIDER}) {
        HWND thumb = GetWindow(program_->Item(slider), GW_CHILD);
        ASSERT_NE(thumb, nullptr);
        RECT place;
        GetWindowRect(thumb, &place);
        auto whiteOfThumb = [&] { return CaptureScreen(place).Count(RGB(255, 255, 255), 12); };
        const int atRest = whiteOfThumb();
        ASSERT_GT(atRest, 60) << "the thumb's white face";

        PointerAt(Centre(place));
        Sleep(150);
        PointerAt({Centre(place).x, Centre(place).y + 1});
        HWND tip = nullptr;
        EXPECT_TRUE(Eventually(
            [&] {
                tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
                for (; tip != nullptr && !IsWindowVisible(tip);
                     tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) {
                }
                return tip != nullptr;
            },
            3000))
            << "the position's tooltip";
        Sleep(300);
        EXPECT_GE(whiteOfThumb() * 10, atRest * 9) << "the channel was drawn over the resting thumb";

        RECT tipPlace{};
        if (tip != nullptr) GetWindowRect(tip, &tipPlace);
        for (int label : {IDC_FIRM_LABEL, IDC_FAST_LABEL, IDC_SOFT_LABEL, IDC_SLOW_LABEL}) {
            RECT labelPlace;
            GetWindowRect(program_->Item(label), &labelPlace);
            RECT overlap;
            EXPECT_FALSE(IntersectRect(&overlap, &tipPlace, &labelPlace)) << "the tooltip covers label " << label;
        }
        PointerAt({1, 1});
        Eventually([&] { return tip == nullptr || !IsWindowVisible(tip); }, 3000);
    }
}

TEST_F(SettingsProgramTest, TheTiltDialFollowsTheTabletTheServiceDescribes) {
    StartService(kTiltTablet, 10);
    // Started before the service has described the tablet: no dial yet.
    Record().HasTilt = 0;
    StartProgram();
    HWND area = program_->Item(IDC_TEST_AREA);
    auto dial = [&] { return FindWindowExW(area, nullptr, L"PzWTClock", nullptr); };
    EXPECT_EQ(dial(), nullptr);
    Record().HasTilt = 1;
    EXPECT_TRUE(Eventually([&] { return dial() != nullptr && IsWindowVisible(dial()); }, 4000))
        << "the dial did not come when the tablet was described";
    // Another tablet, without tilt, swapped in while the program is open.
    Record().HasTilt = 0;
    EXPECT_TRUE(Eventually([&] { return dial() == nullptr; }, 4000));
    Record().HasTilt = 1;
}

TEST_F(SettingsProgramTest, DisableRightKeyStopsTheSideButtonsRightClicks) {
    simtest::MouseRecorder recorder;
    StartService();
    StartProgram();
    const RECT desktop{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const POINT corner{desktop.right - 40, desktop.bottom - 40};  // away from the settings window
    PenAt(kHover, corner, 0, 4);
    PenAt(kSide, corner, 0, 3);
    PenAt(kHover, corner, 0, 3);
    ASSERT_TRUE(recorder.WaitFor(WM_RBUTTONDOWN, 3000)) << "the side button gives a right click";

    program_->Click(IDC_DISABLE_RIGHT_KEY);
    EXPECT_EQ(Record().DisableRightKey, 1);
    const size_t before = recorder.Injected(WM_RBUTTONDOWN).size();
    PenAt(kSide, corner, 0, 3);
    PenAt(kHover, corner, 0, 3);
    Sleep(300);
    EXPECT_EQ(recorder.Injected(WM_RBUTTONDOWN).size(), before);
    program_->Click(IDC_DISABLE_RIGHT_KEY);
    EXPECT_EQ(Record().DisableRightKey, 0);
}

TEST_F(SettingsProgramTest, TheTrayOptionStartsTheTrayProgramAndTellsIt) {
    ASSERT_TRUE(CopyFileA(simtest::ProgramPath("tray_stand_in.exe").c_str(), InstalledTrayPath().c_str(), FALSE));
    StartService();
    StartProgram();
    program_->Click(IDC_SHOW_TRAY_ICON);
    EXPECT_EQ(Record().ShowTrayIcon, 1);
    EXPECT_TRUE(Eventually([] { return FindWindowA(nullptr, pz::kTrayWindowCaption) != nullptr; }, 5000))
        << "the tray program was not started";
    program_->Click(IDC_SHOW_TRAY_ICON);
    EXPECT_EQ(Record().ShowTrayIcon, 0);
    program_->Click(IDC_SHOW_TRAY_ICON);
    EXPECT_TRUE(Eventually([] { return TrayLog() == "0\n1\n"; }, 3000)) << TrayLog();
}

TEST_F(SettingsProgramTest, TheTestAreaDrawsWiderWithMorePressureErasesAndClears) {
    StartService();
    StartProgram();
    HWND area = program_->Item(IDC_TEST_AREA);
    EXPECT_EQ(FindWindowExW(area, nullptr, L"PzWTClock", nullptr), nullptr) << "no tilt, no indicator";
    const RECT box = ClientOnScreen(area);
    const int y = (box.top + box.bottom) / 2;
    const int startX = box.left + 20;
    const int endX = box.right - 30;

    // A stroke left to right with rising pressure, ending at the top of the axis.
    PenAt(kHover, {startX, y}, 0, 8);
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) PenAt(kTip, {startX + (endX - startX) * i / kSteps, y}, 60 + 964 * i / kSteps, 1);
    PenAt(kTip, {endX, y}, 1024, 8);
    PenAt(kHover, {endX, y}, 0, 3);
    Sleep(400);
    Capture drawn = CaptureScreen(box);
    const int row = y - box.top;
    const int early = DarkRun(drawn, startX - box.left + 15, row, 30);
    const int middle = DarkRun(drawn, (startX + endX) / 2 - box.left, row, 30);
    const int late = DarkRun(drawn, endX - box.left - 10, row, 30);
    EXPECT_GE(early, 1);
    EXPECT_GT(middle, early);
    EXPECT_GT(late, middle);
    EXPECT_GE(late, 24) << "a firm press draws the widest line";

    // The eraser clears a square from where it touches, across the line.
    const POINT rub{(startX + endX) / 2, y - 13};
    PenAt(kEraserHover, rub, 0, 12);
    for (int i = 0; i <= 8; ++i) PenAt(kEraserDown, {rub.x + i, rub.y}, 1024, 1);
    PenAt(kEraserHover, {rub.x + 8, rub.y}, 0, 3);
    Sleep(400);
    Capture erased = CaptureScreen(box);
    EXPECT_EQ(DarkRun(erased, rub.x - box.left + 16, row, 6), 0) << "the square under the eraser";
    EXPECT_GE(DarkRun(erased, endX - box.left - 10, row, 30), 24) << "the rest of the line stays";

    program_->Click(IDC_CLEAR);
    Sleep(300);
    EXPECT_EQ(InkIn(box), 0);
}

// The cable pulled in the middle of a stroke over the test area, then the service gone: no button stays
// down, the window keeps answering and taking real clicks, and it still closes.
TEST_F(SettingsProgramTest, LosingTheTabletMidStrokeAndThenTheServiceLeavesTheProgramUsable) {
    StartService();
    StartProgram();
    const RECT box = ClientOnScreen(program_->Item(IDC_TEST_AREA));
    const POINT at{box.left + 30, (box.top + box.bottom) / 2};
    PenAt(kHover, at, 0, 8);
    for (int i = 0; i < 10; ++i) PenAt(kTip, {at.x + 4 * i, at.y}, 600, 1);
    ASSERT_TRUE(Eventually([] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0; }, 2000)) << "the tip pressed";
    ASSERT_TRUE(Eventually([&] { return InkIn(box) > 0; }, 2000)) << "the stroke draws";
    Pen().Unplug();
    EXPECT_TRUE(Eventually([] { return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) == 0; }, 3000))
        << "the button stayed down after the unplug";

    auto answers = [&] {
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(program_->Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
    };
    EXPECT_TRUE(answers());
    ClickAt(CentreOf(program_->Item(IDC_CLEAR)));
    EXPECT_TRUE(Eventually([&] { return InkIn(box) == 0; }, 3000)) << "a real click on Clear empties the area";

    service_.reset();
    EXPECT_TRUE(answers()) << "the window hangs once the service is gone";
    program_->Click(IDC_CANCEL);
    EXPECT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
}

// Repeated use of the pen page with real input, and the GDI and USER objects the program holds.
class RepeatedUseTest : public SettingsProgramTest {
  protected:
    void SetUp() override {
        SettingsProgramTest::SetUp();
        StartService();
        StartProgram();
        process_ = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, program_->ProcessId());
    }
    void TearDown() override {
        if (process_ != nullptr) CloseHandle(process_);
        SettingsProgramTest::TearDown();
    }

    // Once the window is painted and the counts hold still: a paint or a stroke in progress holds a few
    // objects of its own.
    uikit::GuiObjects SettledObjects() const {
        Eventually([&] { return Painted(program_->Window()); }, 3000);
        uikit::GuiObjects now = uikit::CountGuiObjects(process_);
        const DWORD start = GetTickCount();
        for (int still = 0; still < 3 && GetTickCount() - start < 3000;) {
            Sleep(100);
            const uikit::GuiObjects next = uikit::CountGuiObjects(process_);
            still = next.gdi == now.gdi && next.user == now.user ? still + 1 : 0;
            now = next;
        }
        return now;
    }

    // A click the program handles rewrites a field of the block: a stale value replaced shows it arrived.
    template <typename Field>
    static bool ClickRewrites(Field& field, Field stale, HWND control) {
        field = stale;
        ClickAt(CentreOf(control));
        return Eventually([&] { return field != stale; }, 2000);
    }

    // Each round: to the Mapping page and back to the pen page, two releases of the pressure slider's
    // thumb and "Default".
    void SwitchPagesAndSetPressure(int rounds) {
        constexpr uint16_t kStaleLevel = 7;
        HWND thumb = GetWindow(program_->Item(IDC_PRESSURE_SLIDER), GW_CHILD);
        ASSERT_NE(thumb, nullptr);
        for (int round = 0; round < rounds; ++round) {
            ClickAt(CentreOf(program_->Item(IDC_NAV_MAPPING)));
            ASSERT_TRUE(ClickRewrites(Record().ManualAreaWindow, 1u, program_->Item(IDC_NAV_PEN))) << round;
            for (int release = 0; release < 2; ++release)
                ASSERT_TRUE(ClickRewrites(Record().PressureLevel, kStaleLevel, thumb)) << round;
            ASSERT_TRUE(ClickRewrites(Record().PressureLevel, kStaleLevel, program_->Item(IDC_PRESSURE_DEFAULT)))
                << round;
        }
    }

    // Strokes of the simulated pen across the test area, then "Clear".
    void DrawAndClear(int strokes) {
        const RECT box = ClientOnScreen(program_->Item(IDC_TEST_AREA));
        const int x = box.left + 20;
        for (int stroke = 0; stroke < strokes; ++stroke) {
            const int y = box.top + 30 + 20 * stroke;
            PenAt(kHover, {x, y}, 0, 6);
            for (int step = 0; step <= 12; ++step) PenAt(kTip, {x + 10 * step, y}, 700, 1);
            PenAt(kHover, {x + 120, y}, 0, 3);
        }
        EXPECT_TRUE(Eventually([&] { return InkIn(box) > 0; }, 2000)) << "the strokes drew nothing";
        ClickAt(CentreOf(program_->Item(IDC_CLEAR)));
        EXPECT_TRUE(Eventually([&] { return InkIn(box) == 0; }, 2000)) << "Clear left the strokes";
    }

    // Everything once, so that what a first use builds and keeps is counted from the start: the DCs the
    // window system caches for each window and way of painting it; each look of a shaded button, built the
    // first time it shows (pressed only shows when a paint comes while the button is held); and the
    // pressure slider's tooltip, whose first showing adds its cached DCs and has Wine load the shared
    // default window icon.
    void UseEverythingOnce() {
        SwitchPagesAndSetPressure(1);
        DrawAndClear(1);
        for (int id : {IDC_PRESSURE_DEFAULT, IDC_CLEAR}) {
            const POINT at = CentreOf(program_->Item(id));
            for (int buttons : {0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
                PointerAt(at, static_cast<DWORD>(buttons));
                Sleep(150);
            }
        }
        PointerAt(CentreOf(GetWindow(program_->Item(IDC_PRESSURE_SLIDER), GW_CHILD)));
        EXPECT_TRUE(Eventually([&] { return TooltipShown(); }, 3000)) << "the thumb's tooltip";
        PointerAt(CentreOf(program_->Item(IDC_CLEAR)));
        EXPECT_TRUE(Eventually([&] { return !TooltipShown(); }, 3000));
    }

    bool TooltipShown() const {
        for (HWND tip = nullptr; (tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr)) != nullptr;) {
            DWORD owner = 0;
            GetWindowThreadProcessId(tip, &owner);
            if (owner == program_->ProcessId() && IsWindowVisible(tip)) return true;
        }
        return false;
    }

    HANDLE process_ = nullptr;
};

TEST_F(RepeatedUseTest, LeavesNoGdiOrUserObjectsBehind) {
    ASSERT_NE(process_, nullptr);
    UseEverythingOnce();
    const uikit::GuiObjects before = SettledObjects();
    ASSERT_GT(before.gdi, 0u);
    ASSERT_GT(before.user, 0u);

    SwitchPagesAndSetPressure(25);
    DrawAndClear(3);
    const uikit::GuiObjects after = SettledObjects();
    EXPECT_LE(after.gdi, before.gdi) << "GDI objects before " << before.gdi;
    EXPECT_LE(after.user, before.user) << "USER objects before " << before.user;
}

TEST_F(SettingsProgramTest, TheTiltHandFollowsThePensTilt) {
    StartService(kTiltTablet, 10);
    EXPECT_EQ(Record().HasTilt, 1);
    StartProgram();
    HWND dial = FindWindowExW(program_->Item(IDC_TEST_AREA), nullptr, L"PzWTClock", nullptr);
    ASSERT_NE(dial, nullptr);
    const RECT face = ClientOnScreen(dial);
    POINT over = Centre(ClientOnScreen(program_->Item(IDC_TEST_AREA)));
    auto handSides = [&](uint8_t tiltX) {
        // A new place each time: the service passes on only samples that moved.
        over.x += 12;
        PenAt(kHover, over, 0, 6, tiltX);
        Sleep(300);
        const Capture capture = CaptureScreen(face);
        int left = 0;
        int right = 0;
        for (int x = 2; x < 17; ++x) left += DarkRun(capture, x, 20, 1);
        for (int x = 23; x < 38; ++x) right += DarkRun(capture, x, 20, 1);
        return std::make_pair(left, right);
    };
    const auto [rightLeanLeft, rightLeanRight] = handSides(kUprightTiltX + 24);
    EXPECT_GT(rightLeanRight, rightLeanLeft) << "leaning right: the hand points right";
    const auto [leftLeanLeft, leftLeanRight] = handSides(kUprightTiltX - 24);
    EXPECT_GT(leftLeanLeft, leftLeanRight) << "leaning left: the hand points left";
}

TEST_F(SettingsProgramTest, CancelEndsWithoutSavingAndSaveHasTheServiceWriteTheFile) {
    StartService();
    StartProgram();
    program_->Click(IDC_PRESSURE_DEFAULT);
    EXPECT_EQ(Record().PressureLevel, 48);
    program_->Click(IDC_CANCEL);
    EXPECT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
    Sleep(500);
    ASSERT_GE(ReadSettingsFile().size(), 2u);
    EXPECT_EQ(ReadSettingsFile()[0], 100) << "Cancel does not ask for a save";
    EXPECT_EQ(Record().PressureLevel, 48) << "the block keeps the change until the service restarts";

    StartProgram();
    EXPECT_EQ(SliderPosition(program_->Item(IDC_PRESSURE_SLIDER)), 48);
    program_->Click(IDC_SAVE);
    EXPECT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(Eventually([] { return ReadSettingsFile().size() >= 2 && ReadSettingsFile()[0] == 48; }, 5000));
}

// Run in the system's language: the Chinese run (settings_program_chinese_test) starts this test on a
// Simplified-Chinese Wine system, the main run on an English one.
TEST_F(SettingsProgramTest, CaptionsFollowTheSystemLanguage) {
    StartService();
    StartProgram();
    const LANGID language = GetSystemDefaultLangID();
    const char* unixLanguage = std::getenv("LANG");
    if (unixLanguage != nullptr && std::strncmp(unixLanguage, "zh_CN", 5) == 0) {
        ASSERT_EQ(language, MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED)) << "not a Chinese system";
    }
    if (PRIMARYLANGID(language) == LANG_CHINESE && SUBLANGID(language) == SUBLANG_CHINESE_SIMPLIFIED) {
        EXPECT_EQ(program_->Text(IDC_NAV_PEN), L" 常规设置");
        EXPECT_EQ(program_->Text(IDC_SAVE), L"保存");
        EXPECT_EQ(program_->Text(IDC_CANCEL), L"取消");
        EXPECT_EQ(program_->Text(IDC_DISABLE_RIGHT_KEY), L"禁止右键");
        EXPECT_EQ(program_->Text(IDC_SENSITIVITY_LABEL), L"压力感应度: 100");
    } else {
        EXPECT_EQ(program_->Text(IDC_NAV_PEN), L"Pen Setting");
        EXPECT_EQ(program_->Text(IDC_SAVE), L"Save");
        EXPECT_EQ(program_->Text(IDC_DISABLE_RIGHT_KEY), L"Disable right key");
        EXPECT_EQ(program_->Text(IDC_SENSITIVITY_LABEL), L"Nib Pressure Sensitivity: 100");
    }
}

}  // namespace
}  // namespace settingstest
