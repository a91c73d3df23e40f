// Windows of another process as a test or the demo finds and pictures them: the pages and dialogs that
// the settings program opens beside its main window.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace settingstest {

// A visible top-level window of process `processId` that `match` accepts; null after `timeoutMs`.
HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& match, DWORD timeoutMs = 5000);

// The window as the screen shows it, cut to the screen, saved as a .bmp file once it is painted.
bool SaveWindowPicture(HWND window, const std::wstring& path);

}  // namespace settingstest
