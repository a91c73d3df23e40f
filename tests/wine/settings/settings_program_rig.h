// The settings program as the tests run it: from a folder of its own with our Wintab32.dll and the
// simulated-device probe library, next to the tablet service and a live simulated tablet; its window
// and controls seen from outside, real pointer input, and pixels captured from the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "live_tablet.h"
#include "records.h"
#include "sim_tablet_harness.h"
#include "ui_kit.h"

namespace settingstest {

// The folder PzTablet.exe runs from; without Wintab32.dll when `withWintab` is false.
std::string PrepareProgramFolder(bool withWintab);

// PzTablet.exe (or another `program` of the folder whose window is captioned "Pz Tablet") started with
// `environment` added ("NAME=value" entries).
class SettingsProgram {
  public:
    explicit SettingsProgram(const std::string& folder, const std::vector<std::string>& environment = {},
                             const std::string& program = "PzTablet.exe");
    ~SettingsProgram();
    SettingsProgram(const SettingsProgram&) = delete;
    SettingsProgram& operator=(const SettingsProgram&) = delete;

    // The visible main window "Pz Tablet" of this process; null after `timeoutMs`.
    HWND WaitForWindow(DWORD timeoutMs);
    // The same as soon as it is shown and painted, without the pause a person takes before the first
    // click: for timing the start.
    HWND WaitForPaintedWindow(DWORD timeoutMs);
    // Exit code, or STILL_ACTIVE; `sawWindow` tells whether a main window of the process was visible
    // while waiting.
    DWORD WaitForExit(DWORD timeoutMs, bool* sawWindow = nullptr);

    // A message box of this process on screen, or null.
    HWND MessageBoxWindow() const;
    // Its text; empty when there is none.
    std::wstring MessageBoxText() const;

    HWND Window() const { return window_; }
    HWND Item(int id) const { return GetDlgItem(window_, id); }
    std::wstring Text(int id) const;
    // A button click as the user makes it, delivered through the button's own messages.
    void Click(int id) const;
    DWORD ProcessId() const { return processId_; }

  private:
    HWND FindMainWindow() const;

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND window_ = nullptr;
};

// The tablet service over a live simulated tablet, with its settings block mapped.
class ServiceWithTablet {
  public:
    ServiceWithTablet(uint16_t productId, unsigned reportLength);
    // Opened: the device is read by the service and the block is there.
    bool Ready();
    LiveTablet& Tablet() { return tablet_; }
    pz::ControlPanelBlock* Block() const { return block_; }
    ~ServiceWithTablet();

  private:
    LiveTablet tablet_;
    std::unique_ptr<simtest::Child> service_;
    pz::ControlPanelBlock* block_ = nullptr;
};

// The visible top-level windows of the process that hold control `controlId`: a page of the program.
std::vector<HWND> PagesWith(DWORD processId, int controlId);

// No part of the window or of its visible children waits to be painted.
bool Painted(HWND window);

// Pixels of a screen rectangle: the UI test kit's capture.
using uikit::Capture;
using uikit::CaptureScreen;
bool IsDark(COLORREF pixel);
// A picture of a window as the screen shows it (the part on the screen), saved as a .bmp file.
bool SaveWindowPicture(HWND window, const std::wstring& path);
// The client area of a window in screen coordinates.
RECT ClientOnScreen(HWND window);

// Real pointer input: a left-button drag from one screen point to another in small steps.
void Drag(POINT from, POINT to);
// Real pointer input that carries its point: a move to `screen` with `buttons` (MOUSEEVENTF_LEFTDOWN,
// MOUSEEVENTF_LEFTUP or 0), and a left click there. Queued without waiting for them to be handled.
void PointerAt(POINT screen, DWORD buttons = 0);
void ClickAt(POINT screen);
// Tablet coordinates of a screen point (the whole tablet maps onto the whole desktop).
POINT TabletPointOf(POINT screen);

// Runs until `done` or `timeoutMs`, letting time pass in small steps.
bool Eventually(const std::function<bool()>& done, DWORD timeoutMs);

// The settings file in the system directory.
using simtest::SettingsFilePath;
using simtest::WriteStandardSettingsFile;
std::vector<uint8_t> ReadSettingsFile();

}  // namespace settingstest
