// Asking the tablet service to store the settings block in its settings file, and waiting for its
// answer: the one way the settings program, the tray program and the applet save.
#pragma once

#include <windows.h>

namespace pz {

enum class SaveOutcome {
    kSaved,        // the service wrote the file
    kNotSaved,     // the service could not write it (its event log says why)
    kNoService,    // no service took the request: it is not running
    kNoAnswer,     // the service took the request but did not answer in time
    kUnconfirmed,  // a service that does not answer saves took the request
};

// How long a save may take: the service retries a file another program holds for a while.
constexpr DWORD kSaveAnswerTimeoutMs = 5000;

// Sets the save event (under the name rule) and waits up to `timeoutMs` for the service's answer.
SaveOutcome RequestSettingsSave(DWORD timeoutMs = kSaveAnswerTimeoutMs);

}  // namespace pz
