/*
 * Looks up the message for each problem the settings programs report, in English or Simplified
 * Chinese, always under the same caption. A fixed table pairs each Problem value with both texts.
 * ProblemMessage scans that table and returns the Chinese text only for Simplified Chinese; every
 * other language gets English.
 */
#include "problem_texts.h"

#include <cstddef>

namespace pzui {
namespace {

struct Texts {
    Problem problem;
    const char* english;
    const char* chinese;
};

// Not the main window's caption "Pz Tablet", by which the tray program finds the window it closes.
constexpr const char kCaption[] = "Pz Tablet settings";

// Each of the six Problem values has exactly one row here, in enum order; a value added to the
// enum without a matching row would get an empty text.
const Texts kTexts[] = {
    {Problem::kServiceNotRunning,
     "The tablet service (PzSuperPowerTablet) is not running, so the tablet settings cannot be changed.\n\n"
     "Start it in Services (Control Panel, Administrative Tools), or run \"KTPEN.exe -s\" from the system "
     "folder as an administrator; then open the settings again.",
     "数位板服务（PzSuperPowerTablet）没有运行，无法更改数位板设置。\n\n"
     "请在“控制面板”的“管理工具”中打开“服务”并启动该服务，或以管理员身份运行系统文件夹中的“KTPEN.exe -s”，"
     "然后重新打开设置程序。"},
    {Problem::kNoTablet,
     "No supported tablet is connected.\n\nConnect the tablet to a USB port, then open the settings again.",
     "没有连接受支持的数位板。\n\n请将数位板连接到 USB 端口，然后重新打开设置程序。"},
    {Problem::kNoWintab,
     "The tablet's Wintab interface (Wintab32.dll) could not be opened, so the settings cannot be shown.\n\n"
     "Restart the tablet service (PzSuperPowerTablet); if that does not help, install the tablet driver again.",
     "无法打开数位板的 Wintab 接口（Wintab32.dll），无法显示设置。\n\n"
     "请重新启动数位板服务（PzSuperPowerTablet）；如果仍然不行，请重新安装数位板驱动程序。"},
    {Problem::kSaveNoService,
     "The settings could not be saved: the tablet service (PzSuperPowerTablet) is not running.\n\n"
     "Start the tablet service, then press Save again.",
     "无法保存设置：数位板服务（PzSuperPowerTablet）没有运行。\n\n请启动数位板服务，然后再次点击“保存”。"},
    {Problem::kSaveFailed,
     "The settings could not be saved: the tablet service could not write the settings file PzTablet.cfg "
     "(another program may be using it). The system's event log has the details.\n\n"
     "Press Save again in a moment.",
     "无法保存设置：数位板服务无法写入设置文件 PzTablet.cfg（可能有其他程序正在使用该文件）。"
     "详细信息见系统事件日志。\n\n请稍后再次点击“保存”。"},
    {Problem::kSaveNoAnswer,
     "The settings may not have been saved: the tablet service did not answer.\n\nPress Save again in a moment.",
     "设置可能没有保存：数位板服务没有响应。\n\n请稍后再次点击“保存”。"},
};

}  // namespace

ProblemText ProblemMessage(UiLanguage language, Problem problem) {
    // A linear scan is enough for six rows; the first row whose problem matches wins.
    for (const Texts& texts : kTexts)
        if (texts.problem == problem)
            return {kCaption, language == UiLanguage::kSimplifiedChinese ? texts.chinese : texts.english};
    // With no matching row the caller still gets the caption and an empty string rather than a
    // null pointer.
    return {kCaption, ""};
}

}  // namespace pzui
