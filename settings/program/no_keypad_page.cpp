#include "no_keypad_page.h"

#include "apply_captions.h"
#include "artwork_ids.h"
#include "info_page_ids.h"
#include "maker_link.h"
#include "no_keypad_texts.h"
#include "wide_text.h"

namespace pzui {

NoKeypadPage::NoKeypadPage() : NoticePage(IDD_NO_KEYPAD_PAGE, IDC_MAKER_LINK) {}

BOOL NoKeypadPage::OnInitDialog() {
    // The link's text is empty in the template: attaching the link shows its target.
    link_.SetTarget(Wide(kMakerWebAddress));
    SkinDialog::OnInitDialog();
    SetCaption(m_hWnd, IDC_PAGE_NOTICE, NoKeypadNotice(language_));
    SetBackground(IDB_BACK_PAGE);
    link_.SetUnderline(kUnderlineAlways);
    return TRUE;
}

}  // namespace pzui
