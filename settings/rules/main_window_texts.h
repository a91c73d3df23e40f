// The main window's texts by language: one caption table (the English texts are the dialog template's
// own) and the sensitivity label, which carries the current level.
#pragma once

#include <cstddef>
#include <string>

#include "page_captions.h"
#include "ui_language.h"

namespace pzui {

// Every control of the main window with a caption, except the sensitivity label (SensitivityLabel).
extern const PageCaption kMainWindowCaptions[];
extern const size_t kMainWindowCaptionCount;

// Label 1006 with the current pressure level, in UTF-8.
std::string SensitivityLabel(UiLanguage language, int level);

}  // namespace pzui
