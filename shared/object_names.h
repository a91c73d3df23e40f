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

// Private window messages.
constexpr uint32_t kMsgPenPosition = 0x7FFA;  // service -> settings program, raw pen position
constexpr uint32_t kMsgKeyNotify = 0x7FE0;    // key service -> host window
constexpr uint32_t kMsgTrayIcon = 0x8517;     // settings program -> tray program
constexpr uint32_t kMsgSettingsUser100 = 0x464;
constexpr uint32_t kMsgSettingsUser101 = 0x465;
constexpr uint32_t kMsgTrayCallback = 0x486;

}  // namespace pz
