// The texts of the key pages in English, Traditional and Simplified Chinese (UTF-8). The item texts follow
// the key pages' language (KeyPageLanguage); the item-4 prefix follows the interface language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui_language.h"

namespace pzui {

constexpr int kLaunchItem = 4;
constexpr int kKeyItemCount = 8;       // the boxes of keys 2..4
constexpr int kFirstKeyItemCount = 9;  // the first key's box, with its empty item

// The items of a key box; the index of an item is the action code it stores, item 0 standing for the
// keystroke combination. keyInGroup 0 is the first key's display-only box: its item 0 names the eraser end
// ("Rubber") and an empty item sits at index 6.
std::vector<std::string> KeyBoxItems(UiLanguage language, int keyInGroup);

// The page's window text; empty in Simplified Chinese.
const char* KeyPageTitle(UiLanguage language);
// The "Disable scroll" check boxes.
const char* DisableScrollText(UiLanguage language);

// The text of item 4 while a launch is in force: the prefix, the path, three blanks and the parameters.
// The Simplified prefix only for Chinese (PRC), by the system language id.
std::string LaunchItemText(uint16_t langId, const std::string& path, const std::string& parameters);

}  // namespace pzui
