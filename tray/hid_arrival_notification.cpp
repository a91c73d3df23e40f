/*
 * Registers the window for device-interface notifications limited to the HID interface class, and
 * unregisters in the destructor; when registration fails, handle_ stays null and nothing is
 * undone.
 */
#include "hid_arrival_notification.h"

#include <dbt.h>

#include "hid_device.h"

HidArrivalNotification::HidArrivalNotification(HWND window) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = pz::HidInterfaceClass();
    handle_ = RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
}

HidArrivalNotification::~HidArrivalNotification() {
    if (handle_ != nullptr) UnregisterDeviceNotification(handle_);
}
