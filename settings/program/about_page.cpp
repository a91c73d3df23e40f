#include "about_page.h"

#include "about_page_texts.h"
#include "apply_captions.h"
#include "artwork_ids.h"
#include "info_page_ids.h"
#include "wide_text.h"

namespace pzui {
namespace {

std::wstring HelpFile() {
    wchar_t directory[MAX_PATH] = L"";
    GetSystemDirectoryW(directory, MAX_PATH);
    return Wide(HelpFilePath(Utf8(directory), GetSystemDefaultLangID()).c_str());
}

}  // namespace

AboutPage::AboutPage() : NoticePage(IDD_ABOUT_PAGE, IDC_ABOUT_HELP_LINK) {}

BOOL AboutPage::OnInitDialog() {
    SkinDialog::OnInitDialog();
    const AboutTexts& texts = AboutPageTexts(language_);
    SetCaption(m_hWnd, IDC_PAGE_NOTICE, texts.rightsAndVersion);
    SetCaption(m_hWnd, IDC_ABOUT_NOTICE, texts.notice);
    SetCaption(m_hWnd, IDC_ABOUT_HELP_LINK, texts.helpLink);
    // The help file is not looked for here: a missing one is reported by the link when it is clicked.
    link_.SetTarget(HelpFile());
    link_.SetUnderline(kUnderlineAlways);
    SetBackground(IDB_BACK_PAGE);
    return TRUE;
}

}  // namespace pzui
