/*
 * Holds the About page's texts for each interface language and picks the help file by the system
 * language.
 */
#include "about_page_texts.h"

namespace pzui {
namespace {

const AboutTexts kEnglish{
    "PzTablet tablet driver, version 2.4.1\n\nCopyright (C) 2026 Tavorin Technology. All rights reserved.",
    "This program and the tablets it serves are protected by patents and by copyright law.\n\n"
    "You may use this program with your tablet. Copying, changing or passing on the program, in whole or in "
    "part, without the written permission of Tavorin Technology is not allowed.",
    "Help",
};

const AboutTexts kSimplifiedChinese{
    "PzTablet 数位板驱动程序，版本 2.4.1\n\n版权所有 (C) 2026 Tavorin Technology。保留所有权利。",
    "本程序及其所支持的数位板受专利和著作权法保护。\n\n"
    "您可以将本程序与您的数位板一起使用。未经 Tavorin Technology "
    "书面许可，不得复制、修改或传播本程序的全部或任何部分。",
    "查看帮助",
};

}  // namespace

// Any language other than Simplified Chinese, Traditional Chinese included, gets the English
// texts.
const AboutTexts& AboutPageTexts(UiLanguage language) {
    return language == UiLanguage::kSimplifiedChinese ? kSimplifiedChinese : kEnglish;
}

std::string HelpFilePath(const std::string& systemDirectory, uint16_t systemLangId) {
    // The help file follows the system's default language id, not the interface language, so the
    // help file and the page's texts can be in different languages.
    const bool simplified = InterfaceLanguage(systemLangId) == UiLanguage::kSimplifiedChinese;
    return systemDirectory + (simplified ? "\\PzTablet.chm" : "\\PzTablet_en.chm");
}

}  // namespace pzui
