// Telling the user, in the language of the system, what keeps the settings program from doing what was
// asked (a message box over `owner`, or on its own at start).
#pragma once

#include <windows.h>

#include "problem_texts.h"
#include "settings_save_request.h"

namespace pzui {

void ShowProblem(HWND owner, UiLanguage language, Problem problem);

// The problem a save's outcome is, or false when the settings were saved (or taken by a service that
// does not answer saves).
bool SaveProblem(pz::SaveOutcome outcome, Problem& problem);

}  // namespace pzui
