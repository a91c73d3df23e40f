#include "main_window_texts.h"

#include "main_window_ids.h"

namespace pzui {

const Caption kChineseCaptions[] = {
    {IDC_NAV_PEN, " 常规设置"},
    {IDC_NAV_MAPPING, "区域调整"},
    {IDC_NAV_KEYS, "按键设置"},
    {IDC_NAV_ABOUT, "关于"},
    {IDC_PROFILE_LABEL, "压力曲线"},
    {IDC_TRY_LABEL, "压力测试区"},
    {IDC_SOFT_LABEL, "轻柔"},
    {IDC_FIRM_LABEL, "用力"},
    {IDC_PRESSURE_DEFAULT, "默认值"},
    {IDC_CLEAR, "清除"},
    {IDC_CLICK_SPEED_LABEL, "笔双击速度"},
    {IDC_SLOW_LABEL, "慢"},
    {IDC_FAST_LABEL, "快"},
    {IDC_SHOW_TRAY_ICON, "在任务栏显示设置图标"},
    {IDC_DISABLE_RIGHT_KEY, "禁止右键"},
    {IDC_CANCEL, "取消"},
    {IDC_SAVE, "保存"},
};
const size_t kChineseCaptionCount = sizeof kChineseCaptions / sizeof kChineseCaptions[0];

std::string SensitivityLabel(UiLanguage language, int level) {
    const char* prefix = language == UiLanguage::kSimplifiedChinese ? "压力感应度: " : "Nib Pressure Sensitivity: ";
    return prefix + std::to_string(level);
}

}  // namespace pzui
