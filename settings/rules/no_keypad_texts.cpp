/*
 * Only Simplified Chinese has its own notice; every other language gets the English text.
 */
#include "no_keypad_texts.h"

namespace pzui {

const char* NoKeypadNotice(UiLanguage language) {
    if (language == UiLanguage::kSimplifiedChinese)
        return "您所购买的产品不支持按键功能,\n\n请访问Tavorin网站获得详细信息！";
    return "Your product do not have function with \nkeypad, Please visit follow URL to get \nmore information";
}

}  // namespace pzui
