/*
 * Checks which language the interface texts and the key pages use for a Windows language
 * identifier. Only the PRC identifier gets a Chinese interface, while Chinese key pages follow the
 * region: Traditional for Taiwan, Hong Kong and Macao, and Simplified for the PRC and Singapore.
 */
#include "ui_language.h"

#include <gtest/gtest.h>

namespace pzui {
namespace {

// Builds an identifier the way the system does: the sublanguage in the bits from 10 up, and the
// primary language in the low 10 bits.
constexpr uint16_t LangId(uint16_t primary, uint16_t sub) {
    return static_cast<uint16_t>(sub << 10 | primary);
}

struct LanguageCase {
    uint16_t langId;
    UiLanguage interface;
    UiLanguage keyPages;
};

class UiLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(UiLanguageTest, TextsFollowTheSystemLanguage) {
    const LanguageCase c = GetParam();
    EXPECT_EQ(InterfaceLanguage(c.langId), c.interface) << std::hex << c.langId;
    EXPECT_EQ(KeyPageLanguage(c.langId), c.keyPages) << std::hex << c.langId;
}

// The last case, 2 << 10 | 0x204 = 0xA04, has 0x04 in its low byte but primary language 0x204, so
// it must be read as English rather than as a Chinese region.
INSTANTIATE_TEST_SUITE_P(
    Languages, UiLanguageTest,
    testing::Values(LanguageCase{0x0804, UiLanguage::kSimplifiedChinese, UiLanguage::kSimplifiedChinese},  // PRC
                    LanguageCase{0x0404, UiLanguage::kEnglish, UiLanguage::kTraditionalChinese},           // Taiwan
                    LanguageCase{0x0C04, UiLanguage::kEnglish, UiLanguage::kTraditionalChinese},           // Hong Kong
                    LanguageCase{0x1404, UiLanguage::kEnglish, UiLanguage::kTraditionalChinese},           // Macao
                    LanguageCase{0x1004, UiLanguage::kEnglish, UiLanguage::kSimplifiedChinese},            // Singapore
                    LanguageCase{0x0409, UiLanguage::kEnglish, UiLanguage::kEnglish},                      // US English
                    LanguageCase{0x0407, UiLanguage::kEnglish, UiLanguage::kEnglish},                      // German
                    LanguageCase{LangId(0x204, 2), UiLanguage::kEnglish, UiLanguage::kEnglish}  // only the low 10 bits
                    ));

}  // namespace
}  // namespace pzui
