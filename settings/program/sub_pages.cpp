#include "sub_page.h"

#include "about_page.h"
#include "key_pad_page.h"
#include "mapping_page.h"
#include "no_keypad_page.h"

namespace pzui {

// The Mapping, key, no-keypad and About pages are made here.
std::unique_ptr<SubPage> CreateSubPage(Page page, const PageContext& context) {
    switch (page) {
        case Page::kKeys:
            return KeyPadPage::Open(KeyLayout::kFourKeys, context.mainWindow);
        case Page::kTwoGroupKeys:
            return KeyPadPage::Open(KeyLayout::kEightKeys, context.mainWindow);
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
