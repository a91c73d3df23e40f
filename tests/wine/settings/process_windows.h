// Windows of another process as a test or the demo finds them: the pages and dialogs that the settings
// program opens beside its main window.
#pragma once

#include <windows.h>

#include <functional>

namespace settingstest {

// A visible top-level window of process `processId` that `match` accepts; null after `timeoutMs`.
HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& match, DWORD timeoutMs = 5000);

}  // namespace settingstest
