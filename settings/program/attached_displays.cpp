/*
 * Lists the displays attached to the desktop with their current position, size and whether each is
 * the primary one. The list is then turned into a display table.
 */
#include "attached_displays.h"

#include <windows.h>

namespace pzui {
namespace {

bool IsPrimaryAt(POINT point) {
    HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONULL);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    return monitor != nullptr && GetMonitorInfoA(monitor, &info) && (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
}

}  // namespace

std::vector<AttachedDisplay> EnumerateAttachedDisplays() {
    std::vector<AttachedDisplay> displays;
    DISPLAY_DEVICEA device{};
    device.cb = sizeof device;
    // EnumDisplayDevicesA needs cb set before each call, so it is reset on every step of the loop.
    for (DWORD n = 0; EnumDisplayDevicesA(nullptr, n, &device, 0); ++n, device.cb = sizeof device) {
        if ((device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) == 0) continue;
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        // A device whose current settings cannot be read is left out of the list.
        if (!EnumDisplaySettingsExA(device.DeviceName, ENUM_CURRENT_SETTINGS, &mode, 0)) continue;
        const int left = mode.dmPosition.x;
        const int top = mode.dmPosition.y;
        displays.push_back({left, top, static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight),
                            IsPrimaryAt({left + 10, top + 10})});
    }
    return displays;
}

DisplayTable CurrentDisplayTable() {
    const std::vector<AttachedDisplay> displays = EnumerateAttachedDisplays();
    return BuildDisplayTable(displays.data(), displays.size());
}

}  // namespace pzui
