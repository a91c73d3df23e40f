/*
 * Scans the HID interfaces at indexes 0 through 32 in order and keeps the first that MatchTablet
 * accepts, which closes every handle it rejects. The accepted row's properties are written to
 * g_tablet and handed to the pipeline and the settings view before the reader thread is created,
 * so the reader starts with them filled in. The watchdog starts only for rows whose ownLeaveReport
 * is zero.
 */
#include "tablet_discovery.h"

#include "hid_device.h"
#include "opened_tablet.h"
#include "service_runtime.h"
#include "settings_link.h"
#include "tablet_tables.h"
#include "tablet_threads.h"

namespace ktpen {
namespace {
constexpr DWORD kLastInterfaceIndex = 32;
constexpr uint16_t kGenericDesktopPage = 1;
constexpr uint16_t kMouseUsage = 2;
}  // namespace

TabletDevice g_tablet;

bool MatchTablet(HANDLE device) {
    pz::HidCollectionInfo info;
    const pz::DeviceRow* row = nullptr;
    // A collection whose usage is the generic desktop mouse is rejected before the table lookup,
    // even when its vendor, product and report length match a row.
    if (pz::GetCollectionAttributes(device, info) && pz::GetCollectionCaps(device, info) &&
        !(info.usagePage == kGenericDesktopPage && info.usage == kMouseUsage))
        row = pz::FindDeviceRow(info.vendorId, info.productId, info.inputReportLength);
    if (row == nullptr) {
        CloseHandle(device);
        return false;
    }
    g_tablet.handle = device;
    g_tablet.vendorId = row->VendorId;
    g_tablet.productId = row->ProductId;
    g_tablet.reportLength = row->ReportLength;
    g_tablet.pressureMaximum = row->PressureMaximum;
    g_tablet.ownLeaveReport = row->OwnLeaveReport;
    return true;
}

bool DiscoverTablet() {
    const GUID interfaceClass = pz::HidInterfaceClass();
    // Cleared first, so a scan that matches nothing leaves no leave-report flag behind from an
    // earlier tablet.
    g_tablet.ownLeaveReport = 0;
    bool matched = false;
    // The bound is inclusive: at most 33 interfaces are tried, and the loop ends at the first
    // match.
    for (DWORD index = 0; index <= kLastInterfaceIndex && !matched; ++index) {
        HANDLE device = pz::OpenInterface(interfaceClass, index);
        matched = device != nullptr && MatchTablet(device);
    }
    if (!matched) return false;

    TabletProperties properties;
    properties.reportLength = g_tablet.reportLength;
    properties.pressureMaximum = g_tablet.pressureMaximum;
    properties.ownLeaveReport = g_tablet.ownLeaveReport != 0;
    Pipeline().OnTabletOpened(properties);
    if (pz::ControlPanelBlock* block = pz::SettingsView())
        pz::DescribeOpenedTablet(*block, g_tablet.vendorId, g_tablet.productId, g_tablet.reportLength);
    if (!StartReaderThread()) return false;
    if (g_tablet.ownLeaveReport == 0) StartWatchdogThread();
    return true;
}

void CloseTablet() {
    if (g_tablet.handle != nullptr) CloseHandle(g_tablet.handle);
    g_tablet.handle = nullptr;
}

}  // namespace ktpen
