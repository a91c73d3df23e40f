// The tray program's window: a dialog that is never shown. It owns the notification icon and its menu,
// follows tablets arriving and leaving, and takes the settings program's icon message. Its caption
// "PzTabletTrayService" is how the settings program finds it.
#pragma once

#include <windows.h>

#include <memory>

#include "dialog.h"
#include "hid_arrival_notification.h"
#include "notification_icon.h"
#include "tray_icon_state.h"
#include "ui_language.h"

class CPzTabTrayDlg : public CDialog {
  public:
    explicit CPzTabTrayDlg(pzui::UiLanguage language);
    ~CPzTabTrayDlg() override;

  protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    // A close request ends the program the way "Exit" does.
    void OnCancel() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  private:
    void ProbeAtStart();
    void OnIconMouse(UINT mouseMessage);
    void ShowMenu();
    void OnDeviceChange(WPARAM event, LPARAM header);
    // Removes the icon and closes the settings program's windows before the dialog ends with `result`.
    void Finish(INT_PTR result);

    pztray::TrayTexts texts_;
    pztray::TrayIconState state_;
    HICON icon_ = nullptr;
    HICON smallIcon_ = nullptr;
    std::unique_ptr<NotificationIcon> trayIcon_;
    std::unique_ptr<HidArrivalNotification> arrivals_;
};
