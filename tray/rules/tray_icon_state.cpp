/*
 * Keeps the user's show flag and whether the icon was last added. Every handler but the taskbar
 * one passes its command through Note, so shown_ always matches the last add or delete that was
 * sent.
 */
#include "tray_icon_state.h"

namespace pztray {

void TrayIconState::Start(bool blockRead, uint16_t showTrayIcon) {
    // Without the block the flag is 0, so no probe or arrival can add the icon until the settings
    // program sends 1.
    showFlag_ = blockRead ? showTrayIcon : 0;
}

IconCommand TrayIconState::Note(IconCommand command) {
    // kNone leaves shown_ as it was.
    if (command == IconCommand::kAdd) shown_ = true;
    if (command == IconCommand::kDelete) shown_ = false;
    return command;
}

IconCommand TrayIconState::AfterStartProbe(bool tabletPresent) {
    return Note(tabletPresent && showFlag_ == 1 ? IconCommand::kAdd : IconCommand::kNone);
}

IconCommand TrayIconState::OnShowMessage(uint32_t wParam) {
    showFlag_ = wParam;
    // Any value but 1, 0 or 2 alike, removes the icon.
    return Note(wParam == 1 ? IconCommand::kAdd : IconCommand::kDelete);
}

IconCommand TrayIconState::OnDeviceArrival(bool tabletPresent) {
    return Note(tabletPresent && showFlag_ == 1 ? IconCommand::kAdd : IconCommand::kNone);
}

IconCommand TrayIconState::OnDeviceRemoval(bool tabletPresent) {
    // While a tablet is still present, a removal leaves the icon as it is.
    return Note(tabletPresent ? IconCommand::kNone : IconCommand::kDelete);
}

IconCommand TrayIconState::OnTaskbarCreated() const {
    return shown_ ? IconCommand::kAdd : IconCommand::kNone;
}

IconCommand TrayIconState::OnExit() {
    return Note(IconCommand::kDelete);
}

}  // namespace pztray
