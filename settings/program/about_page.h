// The page of the "About" button: the program's version and rights, a notice, and a link that opens the
// help file in the system directory.
#pragma once

#include "notice_page.h"

namespace pzui {

class AboutPage : public NoticePage {
  public:
    AboutPage();

  protected:
    BOOL OnInitDialog() override;
};

}  // namespace pzui
