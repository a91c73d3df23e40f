// The settings program's application: one copy at a time, only with a supported tablet plugged in, and
// the main window run modally for the whole life of the program.
#pragma once

#include <windows.h>

#include "ui_language.h"
#include "win_app.h"

class CPzTabletApp : public CWinApp {
  public:
    BOOL InitInstance() override;

    pzui::UiLanguage Language() const { return language_; }
    unsigned OsMajorVersion() const { return osMajor_; }

  private:
    pzui::UiLanguage language_ = pzui::UiLanguage::kEnglish;
    unsigned osMajor_ = 6;
};
