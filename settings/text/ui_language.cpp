/*
 * Maps a system language id to the text set a window family shows: the main interface knows only
 * Chinese (PRC) and English, while the key pages also map Taiwan, Hong Kong and Macao to
 * Traditional Chinese.
 */
#include "ui_language.h"

namespace pzui {
namespace {

constexpr uint16_t kSubChineseTaiwan = 1;
constexpr uint16_t kSubChinesePrc = 2;
constexpr uint16_t kSubChineseHongKong = 3;
constexpr uint16_t kSubChineseMacao = 5;

}  // namespace

UiLanguage InterfaceLanguage(uint16_t langId) {
    // For 0x0804 the primary language is 0x004 and the sublanguage 2, so it gives Simplified
    // Chinese.
    if (PrimaryLanguage(langId) == kLangChinese && SubLanguage(langId) == kSubChinesePrc)
        return UiLanguage::kSimplifiedChinese;
    return UiLanguage::kEnglish;
}

UiLanguage KeyPageLanguage(uint16_t langId) {
    if (PrimaryLanguage(langId) != kLangChinese) return UiLanguage::kEnglish;
    const uint16_t sub = SubLanguage(langId);
    if (sub == kSubChineseTaiwan || sub == kSubChineseHongKong || sub == kSubChineseMacao)
        return UiLanguage::kTraditionalChinese;
    // Any other Chinese sublanguage, PRC included, lands here.
    return UiLanguage::kSimplifiedChinese;
}

}  // namespace pzui
