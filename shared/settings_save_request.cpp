/*
 * Signals the service's save event, then waits for one of two answer events, saved or not saved,
 * and turns the wait result into a SaveOutcome.
 */
#include "settings_save_request.h"

#include "object_names.h"
#include "service_object_open.h"

namespace pz {
namespace {

HANDLE OpenAnswer(const char* name) {
    return OpenServiceObject(ServiceObjectKind::kEvent, name, EVENT_MODIFY_STATE | SYNCHRONIZE);
}

}  // namespace

SaveOutcome RequestSettingsSave(DWORD timeoutMs) {
    HANDLE save = OpenServiceObject(ServiceObjectKind::kEvent, kSaveSettingsEventName, EVENT_MODIFY_STATE);
    if (save == nullptr) return SaveOutcome::kNoService;
    HANDLE answers[2] = {OpenAnswer(kSettingsSavedEventName), OpenAnswer(kSettingsNotSavedEventName)};
    const bool answered = answers[0] != nullptr && answers[1] != nullptr;
    // Resetting before the signal drops any answer left over from an earlier request, so only this
    // save's answer can end the wait.
    if (answered) {
        ResetEvent(answers[0]);
        ResetEvent(answers[1]);
    }
    SetEvent(save);
    SaveOutcome outcome = SaveOutcome::kUnconfirmed;
    // If either answer event failed to open there is nothing to wait on. The request was still
    // made, so the outcome stays kUnconfirmed.
    if (answered) {
        const DWORD result = WaitForMultipleObjects(2, answers, FALSE, timeoutMs);
        outcome = result == WAIT_OBJECT_0       ? SaveOutcome::kSaved
                  : result == WAIT_OBJECT_0 + 1 ? SaveOutcome::kNotSaved
                                                : SaveOutcome::kNoAnswer;
    }
    for (HANDLE answer : answers)
        if (answer != nullptr) CloseHandle(answer);
    CloseHandle(save);
    return outcome;
}

}  // namespace pz
