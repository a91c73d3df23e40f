#include "main_window_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "main_window_ids.h"

namespace pzui {
namespace {

const char* ChineseCaptionOf(int id) {
    for (size_t i = 0; i < kChineseCaptionCount; ++i)
        if (kChineseCaptions[i].controlId == id) return kChineseCaptions[i].text;
    return nullptr;
}

TEST(ChineseCaptions, EveryControlOnceAndNotTheLevelLabel) {
    std::set<int> ids;
    for (size_t i = 0; i < kChineseCaptionCount; ++i) EXPECT_TRUE(ids.insert(kChineseCaptions[i].controlId).second);
    EXPECT_EQ(ids.size(), 17u);
    EXPECT_EQ(ids.count(IDC_SENSITIVITY_LABEL), 0u);
}

TEST(ChineseCaptions, AFewOfThem) {
    EXPECT_STREQ(ChineseCaptionOf(IDC_NAV_PEN), " 常规设置");
    EXPECT_STREQ(ChineseCaptionOf(IDC_SAVE), "保存");
    EXPECT_STREQ(ChineseCaptionOf(IDC_CANCEL), "取消");
    EXPECT_STREQ(ChineseCaptionOf(IDC_SHOW_TRAY_ICON), "在任务栏显示设置图标");
    EXPECT_STREQ(ChineseCaptionOf(IDC_PRESSURE_DEFAULT), "默认值");
}

TEST(SensitivityLabel, CarriesTheLevelInEitherLanguage) {
    EXPECT_EQ(SensitivityLabel(UiLanguage::kEnglish, 48), "Nib Pressure Sensitivity: 48");
    EXPECT_EQ(SensitivityLabel(UiLanguage::kSimplifiedChinese, 200), "压力感应度: 200");
    EXPECT_EQ(SensitivityLabel(UiLanguage::kTraditionalChinese, 0), "Nib Pressure Sensitivity: 0");
}

}  // namespace
}  // namespace pzui
