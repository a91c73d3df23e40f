// The small modal dialog in which the user picks the program a tablet key launches ("Select" opens the
// file-open dialog, or the path is typed) and types its parameters. The key page runs one instance for
// all its keys, so a second run shows what the first confirmed.
#pragma once

#include <string>

#include "shade_button.h"
#include "skin_dialog.h"
#include "ui_language.h"

namespace pzui {

class LaunchAppDialog : public SkinDialog {
  public:
    LaunchAppDialog(HWND parent, UiLanguage language);

    // Bound to the path and parameter boxes; read after DoModal returns IDOK.
    std::wstring AppPath;
    std::wstring AppParams;

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;

  private:
    void OnSelect();

    UiLanguage language_;
    ShadeButton select_;
    ShadeButton ok_;
    ShadeButton cancel_;
};

}  // namespace pzui
