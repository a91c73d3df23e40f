// The two-monitor display of the tests (tools/two-monitors) as Windows programs see it under Wine: two
// monitors side by side, the primary 1024 x 768 one at the origin and an 800 x 600 one on its right, both
// through the monitor API and through the display devices and settings that the mapping page enumerates.
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

struct Monitor {
    RECT rect;
    bool primary;
};

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoA(monitor, &info)) {
        reinterpret_cast<std::vector<Monitor>*>(data)->push_back(
            {info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}

std::vector<Monitor> Monitors() {
    std::vector<Monitor> monitors;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// The desktop rectangles of the display devices attached to the desktop, from their current settings.
std::vector<RECT> AttachedDisplays() {
    std::vector<RECT> displays;
    DISPLAY_DEVICEA device{};
    device.cb = sizeof device;
    for (DWORD n = 0; EnumDisplayDevicesA(nullptr, n, &device, 0); ++n, device.cb = sizeof device) {
        if (!(device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP)) continue;
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        if (!EnumDisplaySettingsExA(device.DeviceName, ENUM_CURRENT_SETTINGS, &mode, 0)) continue;
        const LONG left = mode.dmPosition.x;
        const LONG top = mode.dmPosition.y;
        displays.push_back(
            {left, top, left + static_cast<LONG>(mode.dmPelsWidth), top + static_cast<LONG>(mode.dmPelsHeight)});
    }
    return displays;
}

void ExpectRect(const RECT& r, LONG left, LONG top, LONG right, LONG bottom) {
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

TEST(TwoMonitors, SideBySideThroughTheMonitorApi) {
    const std::vector<Monitor> monitors = Monitors();
    ASSERT_EQ(monitors.size(), 2u);
    const Monitor& primary = monitors[0].primary ? monitors[0] : monitors[1];
    const Monitor& second = monitors[0].primary ? monitors[1] : monitors[0];
    ASSERT_TRUE(primary.primary);
    EXPECT_FALSE(second.primary);
    ExpectRect(primary.rect, 0, 0, 1024, 768);
    ExpectRect(second.rect, 1024, 0, 1824, 600);

    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), 0);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 1824);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 768);
}

TEST(TwoMonitors, SideBySideThroughTheDisplayDevices) {
    std::vector<RECT> displays = AttachedDisplays();
    ASSERT_EQ(displays.size(), 2u);
    if (displays[0].left != 0) std::swap(displays[0], displays[1]);
    ExpectRect(displays[0], 0, 0, 1024, 768);
    ExpectRect(displays[1], 1024, 0, 1824, 600);
    // The point the mapping page looks a display's monitor up by lies on that display.
    const HMONITOR second = MonitorFromPoint({displays[1].left + 10, displays[1].top + 10}, MONITOR_DEFAULTTONULL);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfoA(second, &info));
    EXPECT_EQ(info.rcMonitor.left, 1024);
    EXPECT_EQ(info.dwFlags & MONITORINFOF_PRIMARY, 0u);
}

}  // namespace
