// What the user-interface programs tell the user when they cannot do what was asked: the tablet service
// or the tablet is missing at start, or a save did not happen. Each text says what is wrong and what to do.
#pragma once

#include "ui_language.h"

namespace pzui {

enum class Problem {
    kServiceNotRunning,  // at start: the service's settings block is not there
    kNoTablet,           // at start: no supported tablet is plugged in
    kNoWintab,           // at start: the pressure test area's Wintab context cannot be opened
    kSaveNoService,      // Save: the service is not running
    kSaveFailed,         // Save: the service could not write the settings file
    kSaveNoAnswer,       // Save: the service did not answer in time
};

struct ProblemText {
    const char* caption;  // UTF-8
    const char* text;     // UTF-8
};

ProblemText ProblemMessage(UiLanguage language, Problem problem);

}  // namespace pzui
