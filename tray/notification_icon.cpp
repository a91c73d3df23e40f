/*
 * Builds one NOTIFYICONDATAW with the callback message, icon and tip, and hands it unchanged to
 * the shell for every add or delete.
 */
#include "notification_icon.h"

#include <cwchar>

#include "wide_text.h"

NotificationIcon::NotificationIcon(HWND owner, UINT id, UINT callbackMessage, HICON icon,
                                   const pztray::TrayTexts& texts) {
    data_.cbSize = sizeof data_;
    data_.hWnd = owner;
    data_.uID = id;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
    // At most one element short of the buffer is copied, so the last element keeps the zero from
    // data_'s value initialization and the tip stays terminated.
    std::wcsncpy(data_.szTip, pzui::Wide(texts.tip).c_str(), ARRAYSIZE(data_.szTip) - 1);
}

void NotificationIcon::Carry(pztray::IconCommand command) {
    if (command == pztray::IconCommand::kAdd) Shell_NotifyIconW(NIM_ADD, &data_);
    // kNone matches neither test and reaches the shell not at all.
    if (command == pztray::IconCommand::kDelete) Shell_NotifyIconW(NIM_DELETE, &data_);
}

UINT NotificationIcon::TaskbarCreatedMessage() {
    // Registered on the first call only; the same string gives every process the same number.
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}
