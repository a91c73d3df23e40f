// Test harness for the simulated tablet: records the pointer events that reach this desktop, and starts
// ktpen-sim.exe and simhid.exe devices from the test's own directory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "child_process.h"
#include "pen_report_writer.h"

namespace simtest {

struct MouseRecord {
    WPARAM message;  // WM_MOUSEMOVE, WM_LBUTTONDOWN, ...
    POINT point;
    bool injected;
    DWORD tick;
    DWORD mouseData;  // the wheel delta in the high word, for WM_MOUSEWHEEL
};

// A low-level mouse hook on a thread of its own, for the life of the object.
class MouseRecorder {
  public:
    MouseRecorder();
    ~MouseRecorder();
    std::vector<MouseRecord> Records() const;
    // Injected records of one message.
    std::vector<MouseRecord> Injected(WPARAM message) const;
    // Waits until an injected record of `message` arrives; false after `timeoutMs`.
    bool WaitFor(WPARAM message, DWORD timeoutMs) const;

  private:
    static DWORD WINAPI Thread(void* parameter);
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE ready_ = nullptr;
};

struct KeyRecord {
    WPARAM message;  // WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP
    DWORD virtualKey;
    bool injected;
    DWORD tick;
};

// A low-level keyboard hook on a thread of its own, for the life of the object.
class KeyRecorder {
  public:
    KeyRecorder();
    ~KeyRecorder();
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;
    // Injected records only.
    std::vector<KeyRecord> Injected() const;

  private:
    static DWORD WINAPI Thread(void* parameter);
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);

    HANDLE thread_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE ready_ = nullptr;
};

// The settings file the service loads at start, in the system directory.
std::string SettingsFilePath();
// Writes it for the whole tablet with `pressureLevel` (100 is linear).
void WriteStandardSettingsFile(uint16_t pressureLevel);
// Writes the standard file with linear pressure when there is none.
void EnsureSettingsFile();

struct DeviceSpec {
    unsigned index = 0;
    unsigned vendorId = 0x4B54;
    unsigned productId = 0x8201;
    unsigned usagePage = 0xFF00;
    unsigned usage = 1;
    unsigned reportLength = 8;
    unsigned holdMs = 0;
};

// Starts simhid.exe playing `script` as the device `spec`.
Child* StartDevice(const DeviceSpec& spec, const std::string& script);
// Waits until the device at `index` can be opened, so that a service started now finds it at once.
bool WaitUntilPlugged(unsigned index, DWORD timeoutMs);

// Status bytes of the pen's reports.
constexpr unsigned kHover = pz::kPenHover;
constexpr unsigned kTip = pz::kPenTip;
constexpr unsigned kSide = pz::kPenSide;
constexpr unsigned kEraserHover = pz::kEraserHover;
constexpr unsigned kEraserDown = pz::kEraserDown;
// Product ids of the device table.
constexpr unsigned kOwnLeaveProduct = 0x8201;     // 8 and 10 bytes, sends its own leave report
constexpr unsigned kSilentLeaveProduct = 0x8001;  // 8 bytes, pressure 511, the watchdog detects leaving

// An 8-byte report line: status, X, Y, pressure.
std::string Report8(unsigned status, unsigned x, unsigned y, unsigned pressure);
// `count` report lines 40 units apart along X, so that each one leaves a pointer event or a packet behind.
std::string Glide(unsigned status, unsigned x, unsigned y, int count, unsigned pressure = 0);
std::string Repeat(const std::string& line, int count);
// A script line that waits `ms` before the next report.
std::string Pause(DWORD ms);
// Within the few pixels by which the mapping onto the desktop rounds.
bool Near(const POINT& a, const POINT& b);
// The pointer position a tablet position maps to on this desktop (whole tablet, whole desktop).
POINT ExpectedPoint(unsigned x, unsigned y);

}  // namespace simtest
