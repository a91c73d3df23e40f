// A page's captions: one row per control with its English, Simplified-Chinese and Traditional-Chinese
// text, so that a page's texts live in one table and one routine (ApplyCaptions) sets them.
#pragma once

#include <cstddef>

#include "ui_language.h"

namespace pzui {

struct PageCaption {
    int controlId;
    const char* english;  // UTF-8, as the dialog template has it
    const char* simplified;
    const char* traditional;
};

const char* CaptionText(const PageCaption& caption, UiLanguage language);

// The row of `controlId`, or null.
const PageCaption* FindCaption(const PageCaption* table, size_t count, int controlId);

}  // namespace pzui
