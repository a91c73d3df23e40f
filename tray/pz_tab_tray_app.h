// The tray program's application: one copy per session, running its hidden dialog until "Exit".
#pragma once

#include "win_app.h"

class CPzTabTrayApp : public CWinApp {
  public:
    BOOL InitInstance() override;
};
