// When the tray program's notification icon is added and removed. The show flag is the user's choice:
// ShowTrayIcon from the settings block at start, then the last message from the settings program. Each
// event the program reacts to becomes one command for the icon; the tablet probes are the caller's.
#pragma once

#include <cstdint>

namespace pztray {

enum class IconCommand { kNone, kAdd, kDelete };

class TrayIconState {
  public:
    // The show flag at start: ShowTrayIcon when the block could be read, 0 without it.
    void Start(bool blockRead, uint16_t showTrayIcon);
    // The start's probe (or its retry) found a tablet, or gave up: the icon comes when the flag is 1.
    IconCommand AfterStartProbe(bool tabletPresent);
    // The settings program's message: the flag becomes wParam; 1 adds the icon, any other value removes
    // it, whatever tablets are plugged in.
    IconCommand OnShowMessage(uint32_t wParam);
    // A device interface arrived: the icon comes when a tablet is present and the flag is 1.
    IconCommand OnDeviceArrival(bool tabletPresent);
    // A device interface went: the icon goes when no tablet is left.
    IconCommand OnDeviceRemoval(bool tabletPresent);
    // The taskbar was created again (the shell restarted): an icon that was there is added again.
    IconCommand OnTaskbarCreated() const;
    // "Exit" and a close request.
    IconCommand OnExit();

    uint32_t ShowFlag() const { return showFlag_; }
    bool IconShown() const { return shown_; }

  private:
    IconCommand Note(IconCommand command);

    uint32_t showFlag_ = 0;
    bool shown_ = false;
};

}  // namespace pztray
