/*
 * Pins the texts that the key page and the launch dialog show. KeyBoxItems takes a UiLanguage and
 * a box index and returns that box's choice list. Box 0 has its own length, kFirstKeyItemCount,
 * and its own layout, while boxes 1 to 3 each open with their own key name. The launch dialog
 * captions are found by control id with FindCaption and read through CaptionText, which chooses by
 * an InterfaceLanguage built from a numeric language id rather than by UiLanguage.
 */
#include "key_page_texts.h"

#include <gtest/gtest.h>

#include "key_page_ids.h"
#include "launch_dialog_texts.h"

namespace pzui {
namespace {

using Items = std::vector<std::string>;

// Box 1 is checked whole; boxes 2 and 3 are checked only for their first entry, and box 3 also for
// its length.
TEST(KeyBoxItems, EnglishItemsAreTheActionCodes) {
    EXPECT_EQ(KeyBoxItems(UiLanguage::kEnglish, 1),
              (Items{"Alt", "Middle Key", "Left Key", "Right Key", "Launch Application", "Disable", "Keypad Setting",
                     "Res---"}));
    EXPECT_EQ(KeyBoxItems(UiLanguage::kEnglish, 2)[0], "Shift");
    EXPECT_EQ(KeyBoxItems(UiLanguage::kEnglish, 3)[0], "Space");
    EXPECT_EQ(KeyBoxItems(UiLanguage::kEnglish, 3).size(), static_cast<size_t>(kKeyItemCount));
}

// Traditional lists mix translated and English entries, so single positions are pinned; the
// simplified list of box 2 is compared whole.
TEST(KeyBoxItems, ChineseItems) {
    const Items traditional = KeyBoxItems(UiLanguage::kTraditionalChinese, 1);
    EXPECT_EQ(traditional[0], "Alt");
    EXPECT_EQ(traditional[1], "鼠標中鍵");
    EXPECT_EQ(traditional[3], "鼠標右鍵");
    EXPECT_EQ(traditional[4], "Launch Application");
    EXPECT_EQ(traditional[6], "鍵盤按鍵設置 ") << "with its trailing blank";
    EXPECT_EQ(traditional[7], "Res--");
    const Items simplified = KeyBoxItems(UiLanguage::kSimplifiedChinese, 2);
    EXPECT_EQ(simplified,
              (Items{"Shift", "鼠标中键", "鼠标左键", "鼠标右键", "运行程序", "禁止", "键盘按键设置", "Res---"}));
}

// Positions in box 0 do not line up with those of boxes 1 to 3: the keypad setting sits at 7, and
// 6 is empty.
TEST(KeyBoxItems, TheFirstKeysBoxNamesTheEraserAndHasAnEmptySixthItem) {
    const Items english = KeyBoxItems(UiLanguage::kEnglish, 0);
    // ASSERT stops the test here if the list is shorter, before the indexed reads below.
    ASSERT_EQ(english.size(), static_cast<size_t>(kFirstKeyItemCount));
    EXPECT_EQ(english[0], "Rubber");
    EXPECT_EQ(english[5], "Disable");
    EXPECT_EQ(english[6], "");
    EXPECT_EQ(english[7], "Keypad Setting");
    EXPECT_EQ(KeyBoxItems(UiLanguage::kTraditionalChinese, 0)[0], "Rubber");
    EXPECT_EQ(KeyBoxItems(UiLanguage::kSimplifiedChinese, 0)[0], "橡皮擦");
    EXPECT_EQ(KeyBoxItems(UiLanguage::kSimplifiedChinese, 0)[7], "键盘按键设置");
}

TEST(KeyPageTexts, TitleAndScrollBox) {
    EXPECT_STREQ(KeyPageTitle(UiLanguage::kEnglish), "KeyPad Setting");
    EXPECT_STREQ(KeyPageTitle(UiLanguage::kTraditionalChinese), "TavorinQuenmira按鍵設置");
    EXPECT_STREQ(KeyPageTitle(UiLanguage::kSimplifiedChinese), "");
    EXPECT_STREQ(DisableScrollText(UiLanguage::kEnglish), "Disable scroll");
    EXPECT_STREQ(DisableScrollText(UiLanguage::kTraditionalChinese), "Disable scroll");
    EXPECT_STREQ(DisableScrollText(UiLanguage::kSimplifiedChinese), "禁止滚动条");
}

TEST(LaunchDialogTexts, SimplifiedOnAChinesePrcSystemEnglishElsewhere) {
    const struct {
        int id;
        const char* english;
        const char* simplified;
    } expected[] = {{IDC_LAUNCH_APP_LABEL, "Application:", "应用程序:"},
                    {IDC_LAUNCH_SELECT, "Select", "选择"},
                    {IDC_LAUNCH_PARAMS_LABEL, "Parameter:", "参数:"},
                    {1, "OK", "确定"},
                    {2, "Cancel", "取消"}};
    // The caption count must equal the number of rows here, so a caption added without a row
    // fails.
    ASSERT_EQ(kLaunchDialogCaptionCount, std::size(expected));
    for (const auto& e : expected) {
        const PageCaption* row = FindCaption(kLaunchDialogCaptions, kLaunchDialogCaptionCount, e.id);
        ASSERT_NE(row, nullptr) << e.id;
        // Only 0x0804 reads the simplified column; 0x0409 and 0x0404 both read English.
        EXPECT_STREQ(CaptionText(*row, InterfaceLanguage(0x0409)), e.english);
        EXPECT_STREQ(CaptionText(*row, InterfaceLanguage(0x0804)), e.simplified);
        EXPECT_STREQ(CaptionText(*row, InterfaceLanguage(0x0404)), e.english) << "Traditional systems read English";
    }
    EXPECT_STREQ(LaunchDialogTitle(InterfaceLanguage(0x0804)), "选择要运行的程序");
    EXPECT_STREQ(LaunchDialogTitle(InterfaceLanguage(0x0C04)), "Select Launch Application");
}

}  // namespace
}  // namespace pzui
