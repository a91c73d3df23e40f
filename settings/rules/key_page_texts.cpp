/*
 * Builds the key pages' texts: each key box's item list, the page title, the scroll check box
 * label and item 4's launch text. Each item list starts from one fixed set of seven texts per
 * language, chosen by ItemsOf; KeyBoxItems then adds item 0 and, for the first key, an extra empty
 * item.
 */
#include "key_page_texts.h"

#include "key_names.h"
#include "key_pad_model.h"

namespace pzui {
namespace {

// Items 1..7 of a key box, by language.
struct ItemTexts {
    const char* items[7];
};

constexpr ItemTexts kEnglishItems{
    {"Middle Key", "Left Key", "Right Key", "Launch Application", "Disable", "Keypad Setting", "Res---"}};
constexpr ItemTexts kTraditionalItems{
    {"鼠標中鍵", "鼠標左鍵", "鼠標右鍵", "Launch Application", "Disable", "鍵盤按鍵設置 ", "Res--"}};
constexpr ItemTexts kSimplifiedItems{
    {"鼠标中键", "鼠标左键", "鼠标右键", "运行程序", "禁止", "键盘按键设置", "Res---"}};

// Any language other than the two Chinese ones falls back to the English set.
const ItemTexts& ItemsOf(UiLanguage language) {
    switch (language) {
        case UiLanguage::kTraditionalChinese:
            return kTraditionalItems;
        case UiLanguage::kSimplifiedChinese:
            return kSimplifiedItems;
        case UiLanguage::kEnglish:
        default:
            return kEnglishItems;
    }
}

}  // namespace

std::vector<std::string> KeyBoxItems(UiLanguage language, int keyInGroup) {
    const ItemTexts& texts = ItemsOf(language);
    std::vector<std::string> items;
    // Item 0 names the eraser end for the first key; for keys 2..4 it is the name of the default
    // key from DefaultKeyCode, so it matches the record's defaults.
    if (keyInGroup == 0)
        items.push_back(language == UiLanguage::kSimplifiedChinese ? "橡皮擦" : "Rubber");
    else
        items.push_back(KeyName(DefaultKeyCode(keyInGroup)));
    items.insert(items.end(), std::begin(texts.items), std::end(texts.items));
    // For key 0 the empty item goes in at index 6: the list grows from 8 to 9 items
    // (kFirstKeyItemCount), and "Keypad Setting" and "Res---" move to 7 and 8, so each index still
    // matches its action code.
    if (keyInGroup == 0) items.insert(items.begin() + 6, std::string());
    return items;
}

const char* KeyPageTitle(UiLanguage language) {
    switch (language) {
        case UiLanguage::kTraditionalChinese:
            return "TavorinQuenmira按鍵設置";
        case UiLanguage::kSimplifiedChinese:
            return "";
        case UiLanguage::kEnglish:
        default:
            return "KeyPad Setting";
    }
}

const char* DisableScrollText(UiLanguage language) {
    return language == UiLanguage::kSimplifiedChinese ? "禁止滚动条" : "Disable scroll";
}

// The prefix follows the system language id through InterfaceLanguage, not the page language; path
// C:\a.exe with parameters -x gives "Launch Application: C:\a.exe   -x".
std::string LaunchItemText(uint16_t langId, const std::string& path, const std::string& parameters) {
    const char* prefix =
        InterfaceLanguage(langId) == UiLanguage::kSimplifiedChinese ? "运行程序: " : "Launch Application: ";
    return prefix + path + "   " + parameters;
}

}  // namespace pzui
