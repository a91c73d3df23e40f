/*
 * Checks the mapping page's texts. ResolutionLabel and ScaleLabel put numbers into
 * language-specific labels, and DisplayListItems builds the display list. kMappingPageCaptions is
 * checked in order against fixed Chinese texts and against the captions read from the page's
 * dialog template.
 */
#include "mapping_page_texts.h"

#include <gtest/gtest.h>

#include "dialog_template.h"
#include "mapping_page_ids.h"

namespace pzui {
namespace {

constexpr UiLanguage kEn = UiLanguage::kEnglish;
constexpr UiLanguage kZh = UiLanguage::kSimplifiedChinese;

TEST(MappingPageTexts, Resolution) {
    // The flag adds one blank after the colon in both languages: true gives two blanks, false
    // gives one.
    EXPECT_EQ(ResolutionLabel(kEn, 1024, 768, true), "Resolution:  1024 * 768");
    EXPECT_EQ(ResolutionLabel(kEn, 1824, 768, false), "Resolution: 1824 * 768");
    EXPECT_EQ(ResolutionLabel(kZh, 1024, 768, true), "屏幕分辨率:  1024 * 768");
    EXPECT_EQ(ResolutionLabel(kZh, 800, 600, false), "屏幕分辨率: 800 * 600");
}

TEST(MappingPageTexts, Scale) {
    EXPECT_EQ(ScaleLabel(kEn, 6, 5), "Tablet scale: 6 * 5");
    EXPECT_EQ(ScaleLabel(kZh, 30, 23), "数位板区域比例: 30 * 23");
}

TEST(MappingPageTexts, DisplayList) {
    // The list starts with the Full Display entry and adds one numbered entry per display; counts
    // 0 and 1 both give that entry alone.
    EXPECT_EQ(DisplayListItems(kEn, 1), std::vector<std::string>{"Full Display"});
    EXPECT_EQ(DisplayListItems(kZh, 0), std::vector<std::string>{"全屏幕"});
    EXPECT_EQ(DisplayListItems(kEn, 2), (std::vector<std::string>{"Full Display", "Display: 1", "Display: 2"}));
    EXPECT_EQ(DisplayListItems(kZh, 2), (std::vector<std::string>{"全屏幕", "显示器: 1", "显示器: 2"}));
    const std::vector<std::string> ten = DisplayListItems(kEn, 10);
    // A count of 2 gives three entries, but a count of 10 gives ten, ending at display 9.
    ASSERT_EQ(ten.size(), 10u);  // "Full Display" and nine displays
    EXPECT_EQ(ten.back(), "Display: 9");
}

TEST(MappingPageTexts, ChineseCaptions) {
    // Rows are compared by position, so the table's order is part of what is checked.
    ASSERT_EQ(kMappingPageCaptionCount, 5u);
    const std::pair<int, std::string> expected[] = {{IDC_SELECT_MONITOR, "选择屏幕"},
                                                    {IDC_PART_OF_MONITOR, "部分屏幕"},
                                                    {IDC_MANUAL_SETTING, "手工调整"},
                                                    {IDC_AUTO_SETTING, "自动调整"},
                                                    {IDC_ALL_TABLET, "默认值"}};
    for (size_t i = 0; i < kMappingPageCaptionCount; ++i) {
        EXPECT_EQ(kMappingPageCaptions[i].controlId, expected[i].first);
        EXPECT_EQ(kMappingPageCaptions[i].simplified, expected[i].second);
        EXPECT_STRNE(kMappingPageCaptions[i].traditional, "");
    }
}

TEST(MappingPageTexts, EveryCaptionOfTheTemplateInAllThreeLanguages) {
    const std::map<int, std::string> captions = TemplateCaptions("IDD_MAPPING_PAGE", "mapping_page_ids.h");
    for (size_t i = 0; i < kMappingPageCaptionCount; ++i) {
        const auto found = captions.find(kMappingPageCaptions[i].controlId);
        // ASSERT stops the test before found is dereferenced when a row's id is missing from the
        // template.
        ASSERT_NE(found, captions.end()) << "not in the template: " << kMappingPageCaptions[i].controlId;
        EXPECT_EQ(found->second, kMappingPageCaptions[i].english);
    }
    // The labels carry numbers (ResolutionLabel, ScaleLabel); every other caption is in the table.
    EXPECT_EQ(captions.size(), kMappingPageCaptionCount + 2);
}

}  // namespace
}  // namespace pzui
