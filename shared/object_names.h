// Names of the kernel objects and files that the deliverables share, and the private message numbers.
#pragma once

#include <cstdint>

namespace pz {

constexpr const char kControlPanelBlockName[] = "Global\\TavorinControlPanelConnectionControlData";
constexpr const char kSaveSettingsEventName[] = "quorvandelSavePztabletCFG";
constexpr const char kSaveSettingsEventGlobalName[] = "Global\\quorvandelSavePztabletCFG";
// The service's answer to a save: one event when the file was written, the other when it could not be.
// The asker resets both before it sets the save event.
constexpr const char kSettingsSavedEventName[] = "quorvandelSavedPztabletCFG";
constexpr const char kSettingsSavedEventGlobalName[] = "Global\\quorvandelSavedPztabletCFG";
constexpr const char kSettingsNotSavedEventName[] = "quorvandelNotSavedPztabletCFG";
constexpr const char kSettingsNotSavedEventGlobalName[] = "Global\\quorvandelNotSavedPztabletCFG";

constexpr const char kKeySetBlockName[] = "TavorinKeySetConnectionControlData";
constexpr const char kSaveKeysEventName[] = "quorvandelSavePztabletBIN";

constexpr const char kWintabControlBlockName[] = "Global\\TavorinWintab32ConnectionControlData";
constexpr const char kWintabRequestEventName[] = "Global\\RmWintabConnectionRequestEvent";
constexpr const char kWintabSyncEventName[] = "Global\\RmWintabConnectionRequestEvent_syn";
constexpr const char kWintabReadyEventName[] = "Global\\RmWintabConnectionReadyEvent";
// Where the service names the control block it made under another name, because a block of the standard
// name existed before it started (HKEY_LOCAL_MACHINE: only administrators and the service may write it).
constexpr const char kWintabControlBlockKey[] = "SOFTWARE\\PzTablet";
constexpr const char kWintabControlBlockValue[] = "WintabControlBlock";
// Our Wintab32.dll's clients of one session ask the service one at a time.
constexpr const char kWintabConnectMutexName[] = "PzWintab32ConnectLock";

// File names are appended to the system or Windows directory as they stand.
constexpr const char kSettingsFileName[] = "\\PzTablet.cfg";
constexpr const char kKeyFileName[] = "\\PzTablet.bin";
constexpr const char kWintabLibraryName[] = "\\Wintab32.dll";
constexpr const char kSpareWintabLibraryName[] = "\\Temp\\Wintab32.dll";

constexpr const char kServiceName[] = "PzSuperPowerTablet";
constexpr const char kPointerLibraryName[] = "KTPEN.dll";
constexpr const char kTrayWindowCaption[] = "PzTabletTrayService";

// Private window messages, named sender-to-receiver and by what they carry. The settings program's own
// widgets name theirs beside the widget (kCurveSetLevel, kCurveRedraw, kTiltSetHand).
constexpr uint32_t kMsgServiceToMappingPenPosition = 0x7FFA;  // raw pen position, to PositionWindow
constexpr uint32_t kMsgKeyServiceToHostKey = 0x7FE0;          // a key's notification, to the host window
constexpr uint32_t kMsgSettingsToTrayIcon = 0x8517;           // wParam 1 shows the tray icon, 0 removes it
constexpr uint32_t kMsgMappingToMainTakePen = 0x464;          // lParam 1: the main window takes the pen back
constexpr uint32_t kMsgShellToTrayIcon = 0x486;               // the tray icon's callback

}  // namespace pz
