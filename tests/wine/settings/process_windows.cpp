#include "process_windows.h"

#include <algorithm>

#include "settings_program_rig.h"

namespace settingstest {
namespace {

struct Search {
    DWORD processId;
    const std::function<bool(HWND)>& match;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window) || !search->match(window)) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

HWND WaitForProcessWindow(DWORD processId, const std::function<bool(HWND)>& match, DWORD timeoutMs) {
    Search search{processId, match, nullptr};
    Eventually(
        [&] {
            EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
}

bool SaveWindowPicture(HWND window, const std::wstring& path) {
    Eventually([&] { return Painted(window); }, 3000);
    Sleep(300);
    RECT frame;
    GetWindowRect(window, &frame);
    frame.left = std::max(frame.left, 0L);
    frame.top = std::max(frame.top, 0L);
    frame.right = std::min(frame.right, static_cast<LONG>(GetSystemMetrics(SM_CXSCREEN)));
    frame.bottom = std::min(frame.bottom, static_cast<LONG>(GetSystemMetrics(SM_CYSCREEN)));
    return CaptureScreen(frame).SaveBmp(path);
}

}  // namespace settingstest
