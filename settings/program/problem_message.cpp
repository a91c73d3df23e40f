/*
 * Shows a warning box with a problem's text in the given language, and turns a save's outcome into
 * a problem.
 */
#include "problem_message.h"

#include "wide_text.h"

namespace pzui {

void ShowProblem(HWND owner, UiLanguage language, Problem problem) {
    const ProblemText message = ProblemMessage(language, problem);
    MessageBoxW(owner, Wide(message.text).c_str(), Wide(message.caption).c_str(),
                MB_OK | MB_ICONWARNING | (owner == nullptr ? MB_SETFOREGROUND : 0));
}

bool SaveProblem(pz::SaveOutcome outcome, Problem& problem) {
    switch (outcome) {
        case pz::SaveOutcome::kNotSaved:
            problem = Problem::kSaveFailed;
            return true;
        case pz::SaveOutcome::kNoService:
            problem = Problem::kSaveNoService;
            return true;
        case pz::SaveOutcome::kNoAnswer:
            problem = Problem::kSaveNoAnswer;
            return true;
        case pz::SaveOutcome::kSaved:
        case pz::SaveOutcome::kUnconfirmed:
            break;
    }
    // On false, `problem` is left untouched, so the caller's starting value stays.
    return false;
}

}  // namespace pzui
