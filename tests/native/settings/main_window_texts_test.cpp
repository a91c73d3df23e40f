/*
 * Checks the main window's caption table against its dialog template. TemplateCaptions reads the
 * captions of IDD_PZTABLET by control id, and each caption must have a row in kMainWindowCaptions
 * with the same English text and nonempty Chinese texts. In the other direction, each row must be
 * unique and present in the template. The sensitivity label is left out of the table because
 * SensitivityLabel builds its text with the level.
 */
#include "main_window_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "dialog_template.h"
#include "main_window_ids.h"

namespace pzui {
namespace {

TEST(MainWindowCaptions, EveryCaptionOfTheTemplateInAllThreeLanguages) {
    const std::map<int, std::string> captions = TemplateCaptions("IDD_PZTABLET", "main_window_ids.h");
    // Without this floor, a template that failed to load would give an empty map and pass the loop
    // with nothing checked.
    ASSERT_GE(captions.size(), 18u) << "the template was read";
    for (const auto& [id, english] : captions) {
        if (id == IDC_SENSITIVITY_LABEL) continue;  // carries the level: SensitivityLabel
        const PageCaption* row = FindCaption(kMainWindowCaptions, kMainWindowCaptionCount, id);
        ASSERT_NE(row, nullptr) << "control " << id << " \"" << english << "\"";
        EXPECT_EQ(row->english, english) << id;
        EXPECT_STRNE(row->simplified, "") << id;
        EXPECT_STRNE(row->traditional, "") << id;
    }
    std::set<int> ids;
    for (size_t i = 0; i < kMainWindowCaptionCount; ++i) {
        EXPECT_TRUE(ids.insert(kMainWindowCaptions[i].controlId).second)
            << "twice: " << kMainWindowCaptions[i].controlId;
        EXPECT_EQ(captions.count(kMainWindowCaptions[i].controlId), 1u) << "not in the template";
    }
}

TEST(MainWindowCaptions, TheTextsOfEachLanguage) {
    const PageCaption* pen = FindCaption(kMainWindowCaptions, kMainWindowCaptionCount, IDC_NAV_PEN);
    ASSERT_NE(pen, nullptr);
    // Both Chinese texts begin with a blank, and STREQ compares exactly.
    EXPECT_STREQ(CaptionText(*pen, UiLanguage::kEnglish), "Pen Setting");
    EXPECT_STREQ(CaptionText(*pen, UiLanguage::kSimplifiedChinese), " 常规设置");
    EXPECT_STREQ(CaptionText(*pen, UiLanguage::kTraditionalChinese), " 常規設定");
    const struct {
        int id;
        const char* simplified;
    } chinese[] = {{IDC_SAVE, "保存"},
                   {IDC_CANCEL, "取消"},
                   {IDC_SHOW_TRAY_ICON, "在任务栏显示设置图标"},
                   {IDC_PRESSURE_DEFAULT, "默认值"}};
    for (const auto& c : chinese)
        EXPECT_STREQ(FindCaption(kMainWindowCaptions, kMainWindowCaptionCount, c.id)->simplified, c.simplified);
}

TEST(SensitivityLabel, CarriesTheLevelInEachLanguage) {
    // The level follows a colon and one blank, with no padding.
    EXPECT_EQ(SensitivityLabel(UiLanguage::kEnglish, 48), "Nib Pressure Sensitivity: 48");
    EXPECT_EQ(SensitivityLabel(UiLanguage::kSimplifiedChinese, 200), "压力感应度: 200");
    EXPECT_EQ(SensitivityLabel(UiLanguage::kTraditionalChinese, 0), "壓力感應度: 0");
}

}  // namespace
}  // namespace pzui
