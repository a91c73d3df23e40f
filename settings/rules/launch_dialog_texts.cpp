#include "launch_dialog_texts.h"

#include "key_page_ids.h"

namespace pzui {

// The dialog follows the interface language, which has no Traditional set: Traditional is English.
const PageCaption kLaunchDialogCaptions[] = {
    {IDC_LAUNCH_APP_LABEL, "Application:", "应用程序:", "Application:"},
    {IDC_LAUNCH_SELECT, "Select", "选择", "Select"},
    {IDC_LAUNCH_PARAMS_LABEL, "Parameter:", "参数:", "Parameter:"},
    {1, "OK", "确定", "OK"},          // IDOK
    {2, "Cancel", "取消", "Cancel"},  // IDCANCEL
};
const size_t kLaunchDialogCaptionCount = sizeof kLaunchDialogCaptions / sizeof kLaunchDialogCaptions[0];

const char* LaunchDialogTitle(UiLanguage language) {
    return language == UiLanguage::kSimplifiedChinese ? "选择要运行的程序" : "Select Launch Application";
}

}  // namespace pzui
