// The tray program and the Control Panel applet as the tests run them: programs placed in folders of
// their own or in the system directory with the simulated-device probe library, the settings block the
// tray program reads, and the tray icon as the shell holds it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "child_process.h"
#include "records.h"

namespace traytest {

constexpr UINT kTrayIconId = 123;

// A folder beside the test holding `program` (a file beside the test) and the simulated-device probe
// library under the name `probeLibraryName` (none when null); its path.
std::string PrepareFolder(const char* folder, const char* program, const char* probeLibraryName = "KtUsbChk.dll");

// A file of the system directory replaced for the life of the object; whatever was there comes back.
class SystemFile {
  public:
    SystemFile(const char* name, const std::string& source);
    ~SystemFile();
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    bool Placed() const { return placed_; }

  private:
    std::string path_;
    bool saved_ = false;
    bool placed_ = false;
};

// The settings block as the tablet service creates it, with ShowTrayIcon set.
class SettingsBlock {
  public:
    explicit SettingsBlock(uint16_t showTrayIcon);
    ~SettingsBlock();
    SettingsBlock(const SettingsBlock&) = delete;
    SettingsBlock& operator=(const SettingsBlock&) = delete;

  private:
    HANDLE mapping_ = nullptr;
};

// PzTabTray.exe started from `folder`, ended when the object goes.
class TrayProgram {
  public:
    explicit TrayProgram(const std::string& folder);
    ~TrayProgram();
    TrayProgram(const TrayProgram&) = delete;
    TrayProgram& operator=(const TrayProgram&) = delete;

    // The hidden "PzTabletTrayService" window of this process; null after `timeoutMs`.
    HWND WaitForWindow(DWORD timeoutMs = 10000);
    HWND Window() const { return window_; }
    // Exit code, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD timeoutMs) { return child_.Wait(timeoutMs); }
    DWORD ProcessId() { return child_.ProcessId(); }

  private:
    simtest::Child child_;
    HWND window_ = nullptr;
};

// The tray window of process `processId`, or null.
HWND FindTrayWindow(DWORD processId);
// Ends every running tray program.
void CloseTrayPrograms();

// Whether the shell holds the icon `kTrayIconId` of `owner` (asked of the shell itself).
bool IconPresent(HWND owner);
// Waits until the icon is there (or gone, with `present` false) for up to `timeoutMs`.
bool IconBecomes(HWND owner, bool present, DWORD timeoutMs = 5000);
// Takes the icon away behind its owner's back, as a shell that restarts loses it.
void ForgetIcon(HWND owner);

// The window in the shell's notification area that shows the icon of `owner`, or null.
HWND IconWindow(HWND owner);

// The visible popup menu window of the desktop, or null.
HWND OpenMenu();

// Lines the program stand-in wrote since the log was last cleared.
std::string StandInLog();
void ClearStandInLog();

// Real input the UI test kit lacks: a press and release of the right button where the pointer is, and
// the Esc key.
void RightClick();
void PressEscape();
// Clicks item `index` of the open popup menu of `count` items with real input.
void ChooseMenuItem(HWND menu, int index, int count);

}  // namespace traytest
