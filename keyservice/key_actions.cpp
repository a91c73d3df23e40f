/*
 * Carries out the steps planned for a key: injected key and mouse events, the launch of a program,
 * or a message to the host window. HandleKeypadReport compares the current report with the
 * previous one and runs each key effect against the key set in use. It sends scrolls as wheel
 * events, then keeps the current report as the next previous one.
 */
#include "key_actions.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstring>

#include "key_action_plan.h"
#include "key_service_state.h"
#include "key_set_view.h"
#include "launch_entry_text.h"
#include "object_names.h"

namespace ktkey {
namespace {

// The pause between successive injected key events.
constexpr DWORD kKeyPauseMs = 5;

void LaunchProgramOfKey(uint32_t keyNumber) {
    int group = 0;
    int key = 0;
    // A key number that no key has launches nothing; otherwise the entry is read from the current
    // key set.
    if (!KeyOfNumber(keyNumber, group, key)) return;
    const pz::LaunchEntry entry = KeySet().Groups[group].Launch[key];
    const LaunchCommand command = ReadLaunchEntry(entry);
    if (command.path.empty()) return;
    ShellExecuteA(nullptr, "open", command.path.c_str(), command.parameters.c_str(), "", SW_SHOWNORMAL);
}

void NotifyApplicationWindow(uint32_t keyNumber) {
    HWND window = ApplicationWindow();
    // The key number travels in lParam; with no host window, the note is dropped.
    if (window != nullptr) PostMessageA(window, pz::kMsgKeyServiceToHostKey, 0, static_cast<LPARAM>(keyNumber));
}

}  // namespace

void RunKeyAction(pz::KeyAction action, KeyMode mode, uint32_t keyNumber) {
    for (const ActionStep& step : PlanKeyAction(action, mode)) {
        switch (step.kind) {
            case ActionStepKind::kKey:
                keybd_event(step.virtualKey, 0, step.keyUp ? KEYEVENTF_KEYUP : 0, 0);
                Sleep(kKeyPauseMs);
                break;
            case ActionStepKind::kMouse:
                mouse_event(step.mouseFlags, 0, 0, 0, 0);
                break;
            case ActionStepKind::kLaunch:
                LaunchProgramOfKey(keyNumber);
                break;
            case ActionStepKind::kNotify:
                NotifyApplicationWindow(keyNumber);
                break;
        }
    }
}

void HandleKeypadReport() {
    // Each event reads the record afresh: the settings program may change it at any time.
    const pz::KeySetRecord& keys = KeySet();
    for (const ReportEffect& effect : CompareReports(g_currentReport, g_previousReport, keys)) {
        if (effect.kind == ReportEffectKind::kKey)
            RunKeyAction(keys.Groups[effect.group].Actions[effect.key], effect.mode, effect.keyNumber);
        else if (effect.kind == ReportEffectKind::kScroll)
            mouse_event(kScrollEventFlags, 0, 0, static_cast<DWORD>(effect.wheelDelta), 0);
    }
    // This copy makes the next report compare against this one, so each change produces its effect
    // only once.
    std::memcpy(g_previousReport, g_currentReport, kKeypadReportLength);
}

}  // namespace ktkey
