// The registration that has the system tell a window about HID device interfaces coming and going
// (WM_DEVICECHANGE), for the life of the object.
#pragma once

#include <windows.h>

class HidArrivalNotification {
  public:
    explicit HidArrivalNotification(HWND window);
    ~HidArrivalNotification();
    HidArrivalNotification(const HidArrivalNotification&) = delete;
    HidArrivalNotification& operator=(const HidArrivalNotification&) = delete;

  private:
    HDEVNOTIFY handle_ = nullptr;
};
