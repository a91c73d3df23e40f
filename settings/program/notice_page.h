// The pages that show texts and a link and save nothing (no keypad, About): Save and Cancel only close
// them, and Enter and Escape do nothing on them.
#pragma once

#include "link_static.h"
#include "skin_dialog.h"
#include "sub_page.h"
#include "ui_language.h"

namespace pzui {

class NoticePage : public SkinDialog, public SubPage {
  public:
    NoticePage(UINT templateId, int linkId);

    HWND Window() const override { return m_hWnd; }
    void Save() override { DestroyWindow(); }
    void Cancel() override { DestroyWindow(); }

    const LinkStatic& Link() const { return link_; }

  protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}

    const UiLanguage language_;
    LinkStatic link_;

  private:
    const int linkId_;
};

// Creates the page's window over `mainWindow`; null when it cannot be made.
template <typename PageType>
std::unique_ptr<SubPage> CreateNoticePage(const PageContext& context) {
    auto page = std::make_unique<PageType>();
    if (!page->Create(context.mainWindow)) return nullptr;
    return page;
}

}  // namespace pzui
