#include "page_captions.h"

namespace pzui {

// Selects a caption by language and looks up a table row by control id.
const char* CaptionText(const PageCaption& caption, UiLanguage language) {
    switch (language) {
        case UiLanguage::kSimplifiedChinese:
            return caption.simplified;
        case UiLanguage::kTraditionalChinese:
            return caption.traditional;
        case UiLanguage::kEnglish:
            break;
    }
    // Returns English for kEnglish and for any value outside the enumerators.
    return caption.english;
}

const PageCaption* FindCaption(const PageCaption* table, size_t count, int controlId) {
    for (size_t i = 0; i < count; ++i)
        if (table[i].controlId == controlId) return &table[i];
    return nullptr;
}

}  // namespace pzui
