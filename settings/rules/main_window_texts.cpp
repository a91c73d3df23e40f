/*
 * Holds the main window's captions in English, Simplified and Traditional Chinese, keyed by
 * control id. It also builds the sensitivity label, which is kept out of the fixed table because
 * its text changes with the level.
 */
#include "main_window_texts.h"

#include "main_window_ids.h"

namespace pzui {

const PageCaption kMainWindowCaptions[] = {
    {IDC_NAV_PEN, "Pen Setting", " 常规设置", " 常規設定"},
    {IDC_NAV_MAPPING, "Mapping", "区域调整", "區域調整"},
    {IDC_NAV_KEYS, "Key Setting", "按键设置", "按鍵設定"},
    {IDC_NAV_ABOUT, "About", "关于", "關於"},
    {IDC_PROFILE_LABEL, "Profile", "压力曲线", "壓力曲線"},
    {IDC_TRY_LABEL, "Try Here", "压力测试区", "壓力測試區"},
    {IDC_SOFT_LABEL, "Soft", "轻柔", "輕柔"},
    {IDC_FIRM_LABEL, "Firm", "用力", "用力"},
    {IDC_PRESSURE_DEFAULT, "Default", "默认值", "預設值"},
    {IDC_CLEAR, "Clear", "清除", "清除"},
    {IDC_CLICK_SPEED_LABEL, "Double-click speed", "笔双击速度", "筆雙擊速度"},
    {IDC_SLOW_LABEL, "Slow", "慢", "慢"},
    {IDC_FAST_LABEL, "Fast", "快", "快"},
    {IDC_SHOW_TRAY_ICON, "Show the option icon on the taskbar", "在任务栏显示设置图标", "在工作列顯示設定圖示"},
    {IDC_DISABLE_RIGHT_KEY, "Disable right key", "禁止右键", "禁止右鍵"},
    {IDC_CANCEL, "Cancel", "取消", "取消"},
    {IDC_SAVE, "Save", "保存", "儲存"},
};
// The count is taken from the table at compile time, so adding a row needs no other change.
const size_t kMainWindowCaptionCount = sizeof kMainWindowCaptions / sizeof kMainWindowCaptions[0];

std::string SensitivityLabel(UiLanguage language, int level) {
    // Built on each call: the label's text for the language, as CaptionText gives it, followed by
    // the level in decimal; English level 5 gives "Nib Pressure Sensitivity: 5".
    const PageCaption label{IDC_SENSITIVITY_LABEL, "Nib Pressure Sensitivity: ", "压力感应度: ", "壓力感應度: "};
    return CaptionText(label, language) + std::to_string(level);
}

}  // namespace pzui
