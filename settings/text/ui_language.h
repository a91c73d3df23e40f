// Which set of texts the user-interface programs show, from the system's default language id (primary
// language in the low 10 bits, sublanguage in the upper 6).
#pragma once

#include <cstdint>

namespace pzui {

enum class UiLanguage { kEnglish, kSimplifiedChinese, kTraditionalChinese };

constexpr uint16_t kLangChinese = 0x04;

inline uint16_t PrimaryLanguage(uint16_t langId) {
    return langId & 0x3FF;
}
inline uint16_t SubLanguage(uint16_t langId) {
    return langId >> 10;
}

// The main window, the pages and the tray: Simplified Chinese only for Chinese (PRC), else English.
UiLanguage InterfaceLanguage(uint16_t langId);

// The key pages add Traditional Chinese (Taiwan, Hong Kong, Macao); other Chinese systems get the
// Simplified texts there.
UiLanguage KeyPageLanguage(uint16_t langId);

}  // namespace pzui
