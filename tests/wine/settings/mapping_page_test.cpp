// The mapping page of PzTablet.exe under Wine, with the tablet service and a simulated tablet played
// live: what the page shows, how each way of choosing the tablet area and the screen area reaches the
// settings block and moves the pointer the pen drives, Cancel and Save, and the GDI and USER objects the
// page leaves behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gui_objects.h"
#include "main_window_ids.h"
#include "mapping_page_ids.h"
#include "process_windows.h"
#include "settings_program_rig.h"
#include "tablet_mapping.h"

namespace settingstest {
namespace {

constexpr uint16_t kTablet = 0x8201;
constexpr DWORD kStartMs = 20000;
// A wide tablet, so that "Auto Setting" on a 4:3 screen leaves out a large part of it: 10 x 4 inches on
// 1024 x 768 pixels keeps x 0..5443.
constexpr uint16_t kWideInches = 10;
constexpr uint16_t kNarrowInches = 4;

POINT CentreOf(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

class MappingPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        originalFile_ = ReadSettingsFile();
        WriteStandardSettingsFile(100);
        SetCursorPos(1, 1);
        service_ = std::make_unique<ServiceWithTablet>(kTablet, 8);
        ASSERT_TRUE(service_->Ready()) << "the service did not open the simulated tablet";
        service_->Block()->Tablet.WidthInches = kWideInches;
        service_->Block()->Tablet.HeightInches = kNarrowInches;
        program_ = std::make_unique<SettingsProgram>(PrepareProgramFolder(true));
        ASSERT_NE(program_->WaitForWindow(kStartMs), nullptr) << "no main window";
    }
    void TearDown() override {
        program_.reset();
        service_.reset();
        std::ofstream(SettingsFilePath(), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(originalFile_.data()), originalFile_.size());
    }

    pz::SettingsRecord& Record() const { return service_->Block()->Record; }

    HWND FindPage() const {
        const std::vector<HWND> pages = PagesWith(program_->ProcessId(), IDC_MAPPING_FRAME);
        return pages.empty() ? nullptr : pages.front();
    }
    // The picker's veil: a visible layered window of the program.
    HWND WaitForVeil() const {
        return WaitForProcessWindow(
            program_->ProcessId(),
            [](HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }, 3000);
    }

    // "Mapping" clicked as the user does; the page once it has drawn its frame.
    HWND OpenPage() {
        ClickAt(CentreOf(program_->Item(IDC_NAV_MAPPING)));
        HWND page = nullptr;
        EXPECT_TRUE(Eventually([&] { return (page = FindPage()) != nullptr; }, 5000)) << "no mapping page";
        if (page == nullptr) return nullptr;
        // Each drawing of the frame records the desktop it shows.
        EXPECT_TRUE(Eventually([&] { return Record().DesktopRight > 0; }, 3000)) << "the frame was not drawn";
        Sleep(200);
        return page;
    }

    void ClickItem(HWND page, int id) { ClickAt(CentreOf(GetDlgItem(page, id))); }

    // Hover reports of the pen at tablet points, each held long enough for the stroke filter to settle
    // there; the pointer events they give.
    std::vector<POINT> PointerOfPen(const std::vector<POINT>& tabletPoints, int reportsEach = 1) {
        simtest::MouseRecorder recorder;
        for (const POINT& at : tabletPoints) {
            for (int i = 0; i < reportsEach; ++i) {
                service_->Tablet().Send(kHover, at.x + i % 2, at.y, 0);
                Sleep(20);
            }
        }
        Sleep(300);
        std::vector<POINT> points;
        for (const simtest::MouseRecord& record : recorder.Injected(WM_MOUSEMOVE)) points.push_back(record.point);
        return points;
    }

    std::vector<uint8_t> originalFile_;
    std::unique_ptr<ServiceWithTablet> service_;
    std::unique_ptr<SettingsProgram> program_;
};

std::wstring TextOf(HWND page, int id) {
    wchar_t text[128] = L"";
    GetDlgItemTextW(page, id, text, 128);
    return text;
}

TEST_F(MappingPageTest, OpensWithTheDisplayAndTheTabletAreaItFound) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    HWND list = GetDlgItem(page, IDC_DISPLAY_LIST);
    ASSERT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 1) << "one display: \"Full Display\" alone";
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(Eventually([&] { return TextOf(page, IDC_RESOLUTION_LABEL) == L"Resolution:  1024 * 768"; }, 3000))
        << TextOf(page, IDC_RESOLUTION_LABEL);
    EXPECT_EQ(TextOf(page, IDC_SCALE_LABEL), L"Tablet scale: 5 * 2") << "the whole 10 x 4 inch tablet";
    EXPECT_EQ(Record().DesktopRight, 1024);
    EXPECT_EQ(Record().DesktopBottom, 768);

    // The tablet's area is outlined in blue inside the tablet picture's place, joined to the display.
    RECT picture;
    GetWindowRect(GetDlgItem(page, IDC_TABLET_PICTURE), &picture);
    EXPECT_TRUE(Eventually([&] { return CaptureScreen(picture).Count(RGB(0, 0, 255), 40) > 300; }, 3000))
        << "no area drawn on the tablet";
}

TEST_F(MappingPageTest, AutoSettingTakesTheDisplaysProportionsAndThePenFollowsAtOnce) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_AUTO_SETTING);
    ASSERT_TRUE(Eventually([&] { return Record().Mapping.TabletAreaX2 == 5443; }, 3000))
        << Record().Mapping.TabletAreaX2;
    EXPECT_EQ(Record().Mapping.TabletAreaY2, pz::kTabletMaxY);
    EXPECT_EQ(Record().AreaRight, 5443) << "the service's active area";
    EXPECT_EQ(Record().AreaBottom, pz::kTabletMaxY);
    EXPECT_TRUE(Eventually([&] { return TextOf(page, IDC_SCALE_LABEL) == L"Tablet scale: 13 * 10"; }, 2000))
        << TextOf(page, IDC_SCALE_LABEL);

    // The pen held at places of the tablet: the pointer goes where the area's part of the tablet puts
    // it, and the rest of the tablet moves nothing.
    for (const int x : {2700, 5000}) {
        const std::vector<POINT> moved = PointerOfPen({{x, 3711}}, 12);
        ASSERT_FALSE(moved.empty()) << "no pointer events at " << x;
        EXPECT_NEAR(moved.back().x, x * 1024 / 5443, 4) << "tablet x " << x;
    }
    PointerOfPen({{8000, 3711}}, 12);
    EXPECT_TRUE(PointerOfPen({{8000, 3711}}, 8).empty()) << "the tablet beyond the area still moves the pointer";
}

TEST_F(MappingPageTest, ManualSettingDragsTheLeftEdgeWithThePen) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_MANUAL_SETTING);
    ASSERT_TRUE(Eventually(
        [&] { return Record().PositionWindow == static_cast<uint32_t>(reinterpret_cast<uintptr_t>(page)); }, 3000))
        << "the service is not told where to send the pen's positions";
    EXPECT_EQ(Record().ManualAreaWindow, Record().PositionWindow);

    // Pressed on the left edge and drawn to the right in steps the edge follows.
    service_->Tablet().Send(kHover, 20, 3700, 0);
    Sleep(50);
    for (int x = 20; x <= 2000; x += 40) {
        service_->Tablet().Send(kTip, x, 3700, 600);
        Sleep(20);
    }
    service_->Tablet().Send(kHover, 2000, 3700, 0);
    EXPECT_TRUE(Eventually([&] { return Record().Mapping.TabletAreaX1 >= 1980; }, 3000))
        << Record().Mapping.TabletAreaX1;
    EXPECT_EQ(Record().AreaLeft, Record().Mapping.TabletAreaX1);
    EXPECT_EQ(Record().Mapping.TabletAreaX2, pz::kTabletMaxX);

    ClickItem(page, IDC_MANUAL_SETTING);
    EXPECT_TRUE(Eventually([&] { return Record().PositionWindow == 0 && Record().ManualAreaWindow == 0; }, 3000));
}

TEST_F(MappingPageTest, PartOfMonitorTakesTwoClicksAndKeepsThePointerInside) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_PART_OF_MONITOR);
    HWND veil = WaitForVeil();
    ASSERT_NE(veil, nullptr) << "no veil";
    RECT covered;
    GetWindowRect(veil, &covered);
    EXPECT_EQ(covered.right - covered.left, 1024);
    EXPECT_EQ(covered.bottom - covered.top, 768);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(veil, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 80);
    // The corners in either order.
    ClickAt({300, 50});
    Sleep(200);
    ClickAt({100, 200});
    ASSERT_TRUE(Eventually([&] { return !IsWindow(veil); }, 3000)) << "the veil stayed after two clicks";
    ASSERT_TRUE(Eventually([&] { return Record().Mapping.AreaMode == 1; }, 3000));
    const int32_t* area = Record().Mapping.ScreenArea;
    EXPECT_EQ(area[0], 100 * 65535 / 1024);
    EXPECT_EQ(area[1], 50 * 65535 / 768);
    EXPECT_EQ(area[2], 300 * 65535 / 1024);
    EXPECT_EQ(area[3], 200 * 65535 / 768);
    EXPECT_EQ(SendMessageW(GetDlgItem(page, IDC_PART_OF_MONITOR), BM_GETCHECK, 0, 0), BST_CHECKED);

    std::vector<POINT> across;
    for (int i = 0; i <= 20; ++i) across.push_back({i * 10200 / 20, i * 7420 / 20});
    across.insert(across.end(), 4, across.back());  // held at the far corner until the filter settles
    const std::vector<POINT> moved = PointerOfPen(across, 3);
    ASSERT_FALSE(moved.empty());
    for (const POINT& at : moved) {
        EXPECT_TRUE(at.x >= 99 && at.x <= 301 && at.y >= 49 && at.y <= 201) << at.x << ", " << at.y;
    }
    EXPECT_GE(moved.back().x, 295) << "the pen's whole way covers the part";
}

TEST_F(MappingPageTest, PartOfMonitorEndedWithoutTwoClicksGoesBackToSelectMonitor) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_PART_OF_MONITOR);
    HWND veil = WaitForVeil();
    ASSERT_NE(veil, nullptr) << "no veil";
    ClickAt({300, 50});
    Sleep(200);
    uikit::PressKey(VK_ESCAPE);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(veil); }, 3000)) << "Escape left the veil";
    EXPECT_TRUE(Eventually(
        [&] { return SendMessageW(GetDlgItem(page, IDC_SELECT_MONITOR), BM_GETCHECK, 0, 0) == BST_CHECKED; }, 2000));
    EXPECT_EQ(Record().Mapping.AreaMode, 0);
}

TEST_F(MappingPageTest, CancelPutsBackTheRecordThePageFound) {
    uint8_t before[128];
    std::memcpy(before, &Record(), sizeof before);
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_AUTO_SETTING);
    ASSERT_TRUE(Eventually([&] { return Record().Mapping.TabletAreaX2 == 5443; }, 3000));
    ClickItem(page, IDC_MANUAL_SETTING);
    ASSERT_TRUE(Eventually([&] { return Record().PositionWindow != 0; }, 3000));

    program_->Click(IDC_CANCEL);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(page); }, 3000)) << "Cancel left the page";
    EXPECT_EQ(std::memcmp(before, &Record(), sizeof before), 0) << "the record's first 128 bytes differ";
    EXPECT_TRUE(IsWindowVisible(program_->Window())) << "Cancel on the page ends the page, not the program";
}

TEST_F(MappingPageTest, SaveStoresTheChoiceAndTheServiceKeepsItAfterARestart) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_AUTO_SETTING);
    ASSERT_TRUE(Eventually([&] { return Record().AreaRight == 5443; }, 3000));
    program_->Click(IDC_SAVE);
    ASSERT_TRUE(Eventually([&] { return !IsWindow(page); }, 8000)) << "Save left the page";
    EXPECT_EQ(Record().ScreenLeft, 0);
    EXPECT_EQ(Record().ScreenTop, 0);
    EXPECT_EQ(Record().ScreenRight, 1024);
    EXPECT_EQ(Record().ScreenBottom, 768);
    EXPECT_EQ(Record().Mapping.SelectedMonitor, 0);
    EXPECT_EQ(Record().Mapping.TargetIsPrimary, 1);
    EXPECT_EQ(Record().Mapping.MonitorRect[2], 65535);
    EXPECT_EQ(Record().Mapping.ScreenArea[3], 65535);

    // The service's own next start reads the file it wrote.
    program_->Click(IDC_CANCEL);
    EXPECT_NE(program_->WaitForExit(5000), static_cast<DWORD>(STILL_ACTIVE));
    program_.reset();
    service_.reset();
    service_ = std::make_unique<ServiceWithTablet>(kTablet, 8);
    ASSERT_TRUE(service_->Ready());
    EXPECT_EQ(Record().AreaRight, 5443);
    EXPECT_EQ(Record().Mapping.TabletAreaX2, 5443);
    EXPECT_EQ(Record().ScreenRight, 1024);
}

// With the service gone the page's Save cannot reach the settings file: the user is told, and the
// program stays, so that the choice can still be saved.
TEST_F(MappingPageTest, ASaveThatDidNotHappenSaysWhy) {
    HWND page = OpenPage();
    ASSERT_NE(page, nullptr);
    ClickItem(page, IDC_AUTO_SETTING);
    ASSERT_TRUE(Eventually([&] { return Record().AreaRight == 5443; }, 3000));
    service_.reset();
    ClickAt(CentreOf(program_->Item(IDC_SAVE)));
    ASSERT_TRUE(Eventually([&] { return program_->MessageBoxWindow() != nullptr; }, 10000)) << "no message";
    EXPECT_NE(program_->MessageBoxText().find(L"is not running"), std::wstring::npos);
    ClickAt(CentreOf(GetDlgItem(program_->MessageBoxWindow(), IDOK)));
    EXPECT_TRUE(Eventually([&] { return program_->MessageBoxWindow() == nullptr; }, 3000));
    EXPECT_EQ(program_->WaitForExit(500), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(IsWindowVisible(program_->Window()));
}

TEST_F(MappingPageTest, OpeningAndClosingThePageLeavesNoGdiOrUserObjectsBehind) {
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, program_->ProcessId());
    ASSERT_NE(process, nullptr);
    auto round = [&] {
        HWND page = OpenPage();
        if (page == nullptr) return;
        ClickItem(page, IDC_AUTO_SETTING);
        Sleep(100);
        ClickItem(page, IDC_ALL_TABLET);
        Sleep(100);
        ClickAt(CentreOf(program_->Item(IDC_NAV_PEN)));
        Eventually([&] { return !IsWindow(page); }, 3000);
    };
    auto settled = [&] {
        Eventually([&] { return Painted(program_->Window()); }, 3000);
        return uikit::SettledGuiObjects(process);
    };
    round();
    const uikit::GuiObjects before = settled();
    for (int i = 0; i < 12; ++i) round();
    const uikit::GuiObjects after = settled();
    EXPECT_LE(after.gdi, before.gdi) << "GDI objects before " << before.gdi;
    EXPECT_LE(after.user, before.user) << "USER objects before " << before.user;
    CloseHandle(process);
}

}  // namespace
}  // namespace settingstest
