// Driving real windows from a Windows test under Wine: finding windows and controls, clicking and
// typing through messages or through real input, reading texts and states, capturing a window's pixels
// and probing them. Counting a process's GDI and USER objects: gui_objects.h.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace uikit {

// ---- finding
// The top-level window with this caption, waiting up to `timeoutMs` while messages are served.
HWND FindTopWindow(const wchar_t* caption, DWORD timeoutMs = 5000);
HWND Control(HWND dialog, int id);
// The centre of a window in screen coordinates.
POINT ScreenCentre(HWND window);
POINT ToScreen(HWND window, int x, int y);

// ---- waiting: messages of this thread are served meanwhile. A WM_QUIT ends the waiting at once: it is
// remembered (QuitRequested) and posted again for the thread's own loop.
void Pump(DWORD milliseconds = 0);
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);
// Whether a WM_QUIT reached a Pump of this thread; a test checks that nothing it drove asked to quit.
bool QuitRequested();
// Forgets the requests and takes a posted WM_QUIT off the queue (a test that asked for one itself).
void ForgetQuitRequests();

// ---- input through messages
void ClickByMessage(HWND button);
void TypeByMessage(HWND window, const std::wstring& text);

// ---- real input: queued by the system as if from the mouse and keyboard
void MovePointer(POINT screen);
void PressLeft();
void ReleaseLeft();
void ClickAt(POINT screen);
void Wheel(int delta);
void TypeKeys(const std::wstring& text);
// One key pressed and released (VK_PRIOR, VK_LEFT, ...).
void PressKey(WORD virtualKey);

// ---- reading
std::wstring Text(HWND window);
bool IsChecked(HWND button);

// ---- pixels
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row by row from the top

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Pixels within `tolerance` (per channel) of `colour` inside `area`.
    int Count(COLORREF colour, int tolerance, const RECT& area) const;
    int Count(COLORREF colour, int tolerance) const;
    // The longest run of pixels within `tolerance` of `colour` along one row: an underline spans a whole text.
    int LongestRun(COLORREF colour, int tolerance) const;
    // The smallest rectangle holding every pixel that `match` accepts inside `area`; empty when none.
    RECT BoundingBox(const std::function<bool(COLORREF)>& match, const RECT& area) const;
    // True when a pixel within `radius` of (x, y) is within `tolerance` of `colour`.
    bool Near(int x, int y, COLORREF colour, int tolerance, int radius) const;
    bool SaveBmp(const std::wstring& path) const;
};

// A rectangle of the screen, in screen coordinates.
Capture CaptureScreen(const RECT& area);
// The client area of a window as the screen shows it.
Capture CaptureClient(HWND window);
// The whole window, frame and caption included.
Capture CaptureWindow(HWND window);
bool Close(COLORREF a, COLORREF b, int tolerance);

}  // namespace uikit
