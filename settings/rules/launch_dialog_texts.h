// The launch-application dialog's texts: Simplified Chinese on a Chinese (PRC) system, English on every
// other (OK and Cancel keep the template's English there).
#pragma once

#include <cstddef>

#include "page_captions.h"
#include "ui_language.h"

namespace pzui {

extern const PageCaption kLaunchDialogCaptions[];
extern const size_t kLaunchDialogCaptionCount;

const char* LaunchDialogTitle(UiLanguage language);

// The file-open dialog of "Select": its filter (description and pattern, "|" separated) and title.
constexpr const wchar_t kLaunchFileFilter[] = L"run application(*.exe)|*.exe||";
constexpr const wchar_t kLaunchFileTitle[] = L"Select Exe File";

}  // namespace pzui
