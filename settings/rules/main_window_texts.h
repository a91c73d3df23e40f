// The main window's texts by language. The English ones are the dialog template's own; on a
// Simplified-Chinese system the captions below replace them at start.
#pragma once

#include <cstddef>
#include <string>

#include "ui_language.h"

namespace pzui {

struct Caption {
    int controlId;
    const char* text;  // UTF-8
};

// The captions a Simplified-Chinese system sets at start. The sensitivity label is not among them: it
// carries the level (SensitivityLabel).
extern const Caption kChineseCaptions[];
extern const size_t kChineseCaptionCount;

// Label 1006 with the current pressure level, in UTF-8.
std::string SensitivityLabel(UiLanguage language, int level);

}  // namespace pzui
