/*
 * Drives windows for tests by serving this thread's messages while it waits, sending clicks and
 * keystrokes either as window messages or as system input through SendInput, reading window text
 * and check state, and copying screen pixels into a Capture for probing. Each input helper ends by
 * pumping, so its messages are served before the caller goes on. Pump records every WM_QUIT it
 * meets in a file-wide list and posts it again. PumpUntil, and FindTopWindow through it, stop once
 * that list is non-empty, until ForgetQuitRequests clears both the list and the queued WM_QUIT.
 */
#include "ui_kit.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace uikit {
namespace {

// The exit codes of the WM_QUIT messages Pump has met, kept until ForgetQuitRequests. Only whether
// the list is empty is ever read.
std::vector<int> g_quitRequests;

void SendMouse(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

// The Capture keeps the requested size even when it is zero or negative, but it then has no pixels
// and no GDI objects are made.
Capture CaptureRect(HDC source, int x, int y, int width, int height) {
    Capture capture;
    capture.width = width;
    capture.height = height;
    if (width <= 0 || height <= 0) return capture;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(source);
    HGDIOBJ old = SelectObject(memory, section);
    BitBlt(memory, 0, 0, width, height, source, x, y, SRCCOPY);
    // GDI may batch the BitBlt, so the flush makes sure the section's bits are written before the
    // loop reads them.
    GdiFlush();
    const auto* bgra = static_cast<const BYTE*>(bits);
    capture.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < capture.pixels.size(); ++i)
        capture.pixels[i] = RGB(bgra[4 * i + 2], bgra[4 * i + 1], bgra[4 * i]);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(section);
    return capture;
}

}  // namespace

HWND FindTopWindow(const wchar_t* caption, DWORD timeoutMs) {
    HWND found = nullptr;
    // The assignment inside the predicate keeps the last lookup, so the result is null after a
    // timeout or a quit request.
    PumpUntil([&] { return (found = FindWindowW(nullptr, caption)) != nullptr; }, timeoutMs);
    return found;
}

HWND Control(HWND dialog, int id) {
    return GetDlgItem(dialog, id);
}

POINT ScreenCentre(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    // Integer halving rounds down. For example, left 100 and right 301 give 200.
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT ToScreen(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

void Pump(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    // With 0 milliseconds the loop drains the queue once. Otherwise it repeats until the time is
    // up. The unsigned subtraction of tick counts still works across a wrap of GetTickCount.
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Nothing a test drives may end its thread's loop: the request is kept for QuitRequested
                // and posted again, so that the next loop of the thread ends as the request meant.
                g_quitRequests.push_back(static_cast<int>(msg.wParam));
                PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Sleeps until new input arrives or 10 ms pass, so that a timed pump does not spin.
        if (milliseconds > 0) MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (GetTickCount() - start < milliseconds);
}

bool QuitRequested() {
    return !g_quitRequests.empty();
}

void ForgetQuitRequests() {
    g_quitRequests.clear();
    MSG msg;
    // The empty body is intended: the loop removes every WM_QUIT still queued, not just the first.
    while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// Pumps at least once before testing `done`, so a condition that is already true returns true even
// with a zero timeout.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        Pump();
        // `done` is checked before the quit request and the timeout, so a condition met in the
        // same pump still counts as success.
        if (done()) return true;
        if (QuitRequested()) return false;
        if (GetTickCount() - start >= timeoutMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void ClickByMessage(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    Pump();
}

void TypeByMessage(HWND window, const std::wstring& text) {
    // lParam 1 is a repeat count of one for each character.
    for (wchar_t c : text) SendMessageW(window, WM_CHAR, c, 1);
    Pump();
}

void MovePointer(POINT screen) {
    // Absolute coordinates run from 0 to 65535 over the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Adding half the screen size rounds to the nearest step. For example, on a 1024-wide screen x
    // 512 gives (33554432 + 512) / 1024 = 32768.
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (screen.x * 65536 + width / 2) / width,
              (screen.y * 65536 + height / 2) / height);
    // Waits up to a second for the cursor to reach the exact point, then serves messages for 30 ms
    // more.
    PumpUntil(
        [&] {
            POINT now;
            GetCursorPos(&now);
            return now.x == screen.x && now.y == screen.y;
        },
        1000);
    Pump(30);
}

void PressLeft() {
    SendMouse(MOUSEEVENTF_LEFTDOWN);
    Pump(30);
}

void ReleaseLeft() {
    SendMouse(MOUSEEVENTF_LEFTUP);
    Pump(30);
}

void ClickAt(POINT screen) {
    MovePointer(screen);
    PressLeft();
    ReleaseLeft();
}

void Wheel(int delta) {
    // A negative delta keeps its bits through the cast. For example, -120 becomes 0xFFFFFF88,
    // which the wheel field reads as signed.
    SendMouse(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(delta));
    Pump(30);
}

void TypeKeys(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT keys[2]{};
        for (int i = 0; i < 2; ++i) {
            keys[i].type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and no virtual key is sent.
            // Each unit is sent as a down and an up event.
            keys[i].ki.wScan = c;
            keys[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
        }
        SendInput(2, keys, sizeof(INPUT));
    }
    Pump(30);
}

void PressKey(WORD virtualKey) {
    INPUT keys[2]{};
    for (int i = 0; i < 2; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = virtualKey;
        keys[i].ki.dwFlags = i == 1 ? KEYEVENTF_KEYUP : 0;
    }
    SendInput(2, keys, sizeof(INPUT));
    Pump(30);
}

std::wstring Text(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // The buffer has one extra slot for the terminator. The string is then cut to the count
    // actually copied, which can be shorter than the length asked for first.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

bool IsChecked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Compares each channel separately. For example, RGB(100,100,100) and RGB(103,98,100) are close at
// tolerance 3 but not at 2.
bool Close(COLORREF a, COLORREF b, int tolerance) {
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

int Capture::Count(COLORREF colour, int tolerance, const RECT& area) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Inside(x, y) && Close(At(x, y), colour, tolerance)) ++count;
    return count;
}

int Capture::Count(COLORREF colour, int tolerance) const {
    return Count(colour, tolerance, {0, 0, width, height});
}

int Capture::LongestRun(COLORREF colour, int tolerance) const {
    int longest = 0;
    for (int y = 0; y < height; ++y) {
        int run = 0;
        for (int x = 0; x < width; ++x) {
            // The run restarts at 0 on every row and on every pixel that does not match, so runs
            // never join across rows.
            run = Close(At(x, y), colour, tolerance) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

RECT Capture::BoundingBox(const std::function<bool(COLORREF)>& match, const RECT& area) const {
    // The box starts inverted, so the first match sets all four sides. With no match, or an empty
    // area, left is not below right and RECT{} is returned. For example, matches at (5,2) and
    // (7,4) give {5,2,8,5}.
    RECT box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            if (!Inside(x, y) || !match(At(x, y))) continue;
            if (x < box.left) box.left = x;
            if (y < box.top) box.top = y;
            if (x + 1 > box.right) box.right = x + 1;
            if (y + 1 > box.bottom) box.bottom = y + 1;
        }
    if (box.left >= box.right) return RECT{};
    return box;
}

bool Capture::Near(int x, int y, COLORREF colour, int tolerance, int radius) const {
    // The neighbourhood is a square, not a circle: radius 1 checks nine pixels.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (Inside(x + dx, y + dy) && Close(At(x + dx, y + dy), colour, tolerance)) return true;
    return false;
}

bool Capture::SaveBmp(const std::wstring& path) const {
    // BMP rows are padded to a multiple of four bytes. For example, width 5 gives 15 bytes plus 1
    // of padding.
    const int stride = width * 3 + (4 - width * 3 % 4) % 4;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width;
    info.biHeight = height;  // bottom-up
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = static_cast<DWORD>(stride * height);
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly, with no palette for 24-bit data.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::ofstream out(path.c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    std::vector<char> row(static_cast<size_t>(stride), 0);
    // A positive biHeight means the file stores its bottom row first, so rows are written from the
    // last one up.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = At(x, y);
            row[3 * x] = static_cast<char>(GetBValue(c));
            row[3 * x + 1] = static_cast<char>(GetGValue(c));
            row[3 * x + 2] = static_cast<char>(GetRValue(c));
        }
        out.write(row.data(), stride);
    }
    // Returns false when the file could not be opened or a write failed.
    return out.good();
}

Capture CaptureScreen(const RECT& area) {
    HDC screen = GetDC(nullptr);
    // A rectangle with no area gives an empty capture.
    Capture capture = CaptureRect(screen, area.left, area.top, area.right - area.left, area.bottom - area.top);
    ReleaseDC(nullptr, screen);
    return capture;
}

Capture CaptureClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    // The RECT is treated as two POINTs, so both corners move from client to screen coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return CaptureScreen(client);
}

Capture CaptureWindow(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return CaptureScreen(rect);
}

}  // namespace uikit
