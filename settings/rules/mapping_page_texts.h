// The mapping page's texts by language: the display list's items and the two labels that carry numbers.
// The English captions are the dialog template's own; on a Simplified-Chinese system the captions below
// replace them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "main_window_texts.h"
#include "ui_language.h"

namespace pzui {

extern const Caption kMappingChineseCaptions[];
extern const size_t kMappingChineseCaptionCount;

// The display list: "Full Display", then one item per listed display when there are at least two.
std::vector<std::string> DisplayListItems(UiLanguage language, int displayCount);

// The "Resolution" label; the page's first one (at its start) has two spaces after the colon.
std::string ResolutionLabel(UiLanguage language, int width, int height, bool atPageStart);

// The "Tablet scale" label.
std::string ScaleLabel(UiLanguage language, int width, int height);

}  // namespace pzui
