// The tray program's icon in the taskbar's notification area: added and removed on command, and added
// again when the taskbar is created anew (the shell announces that with the "TaskbarCreated" message).
#pragma once

#include <windows.h>

#include <shellapi.h>

#include "tray_icon_state.h"
#include "tray_menu.h"

class NotificationIcon {
  public:
    // The icon of `owner` with id `id`; the shell reports mouse actions on it as `callbackMessage`.
    NotificationIcon(HWND owner, UINT id, UINT callbackMessage, HICON icon, const pztray::TrayTexts& texts);

    // Adding an icon that is there, or removing one that is not, fails silently.
    void Carry(pztray::IconCommand command);

    // The shell's "TaskbarCreated" message.
    static UINT TaskbarCreatedMessage();

  private:
    NOTIFYICONDATAW data_{};
};
