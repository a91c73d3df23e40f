/*
 * Maps icon clicks and menu command ids to actions, and picks the menu texts by language.
 */
#include "tray_menu.h"

#include "tray_ids.h"

namespace pztray {

bool OpensMenu(uint32_t mouseMessage) {
    return mouseMessage == kMouseLeftDoubleClick || mouseMessage == kMouseRightDown;
}

TrayMenuAction MenuActionFor(uint32_t commandId) {
    switch (commandId) {
        case IDM_TRAY_OPTIONS:
            return TrayMenuAction::kOptions;
        case IDM_TRAY_EXIT:
            return TrayMenuAction::kExit;
        default:
            // Any other id is kNone, which the dialog passes on to its default handling.
            return TrayMenuAction::kNone;
    }
}

TrayTexts TextsFor(pzui::UiLanguage language) {
    constexpr char kTip[] = "Tavorin Tablet Service";
    // Only the menu items change with the language; the tip is the same in both.
    if (language == pzui::UiLanguage::kSimplifiedChinese) return {kTip, "设置(&O)", "退出(&E)"};
    return {kTip, "&Options", "&Exit"};
}

}  // namespace pztray
