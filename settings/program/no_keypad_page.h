// The page "Key Setting" shows for a tablet without keys: a notice and a link to the maker's web site.
#pragma once

#include "notice_page.h"

namespace pzui {

class NoKeypadPage : public NoticePage {
  public:
    NoKeypadPage();

  protected:
    BOOL OnInitDialog() override;
};

}  // namespace pzui
