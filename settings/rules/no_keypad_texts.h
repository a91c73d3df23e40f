// The notice of the page that "Key Setting" shows for a tablet without keys.
#pragma once

#include "ui_language.h"

namespace pzui {

// The notice above the link to the maker's web address, by the interface language (UTF-8).
const char* NoKeypadNotice(UiLanguage language);

}  // namespace pzui
