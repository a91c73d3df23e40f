/*
 * Polls the top-level windows through EnumWindows until one owned by the given process, visible
 * and accepted by the caller's predicate turns up. A Search record carries the process id and
 * predicate into the callback and the window back out.
 */
#include "process_windows.h"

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
    // FALSE stops the enumeration at the first match, so `found` holds that window.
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

}  // namespace settingstest
