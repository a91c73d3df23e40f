// The About page: its two blocks of text, its help link and the help file the link opens.
#pragma once

#include <cstdint>
#include <string>

#include "ui_language.h"

namespace pzui {

constexpr char kProductVersion[] = "2.4.1";

struct AboutTexts {
    const char* rightsAndVersion;  // upper block
    const char* notice;            // lower block: patent protection and copying
    const char* helpLink;
};

// By the interface language (English or Simplified Chinese), in UTF-8.
const AboutTexts& AboutPageTexts(UiLanguage language);

// The help file in the system directory: "\PzTablet.chm" (Simplified Chinese) when the system default
// language is Chinese (PRC), else "\PzTablet_en.chm".
std::string HelpFilePath(const std::string& systemDirectory, uint16_t systemLangId);

}  // namespace pzui
