#include "sub_page.h"

#include "about_page.h"
#include "mapping_page.h"
#include "no_keypad_page.h"

namespace pzui {

// The Mapping, key, no-keypad and About pages join this program one by one; each is made here. Until a
// page has joined, its navigation button shows the page's background over the pen controls and no page.
std::unique_ptr<SubPage> CreateSubPage(Page page, const PageContext& context) {
    switch (page) {
        case Page::kMapping:
            return MappingPage::Open(context);
        case Page::kNoKeypad:
            return CreateNoticePage<NoKeypadPage>(context);
        case Page::kAbout:
            return CreateNoticePage<AboutPage>(context);
        default:
            return nullptr;
    }
}

}  // namespace pzui
