// The mapping page's texts by language: its caption table, the display list's items and the two labels
// that carry numbers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "page_captions.h"
#include "ui_language.h"

namespace pzui {

// The captions of the page's controls (the English texts are the dialog template's own).
extern const PageCaption kMappingPageCaptions[];
extern const size_t kMappingPageCaptionCount;

// The display list: "Full Display", then one item per listed display when there are at least two.
std::vector<std::string> DisplayListItems(UiLanguage language, int displayCount);

// The "Resolution" label; the page's first one (at its start) has two spaces after the colon.
std::string ResolutionLabel(UiLanguage language, int width, int height, bool atPageStart);

// The "Tablet scale" label.
std::string ScaleLabel(UiLanguage language, int width, int height);

}  // namespace pzui
