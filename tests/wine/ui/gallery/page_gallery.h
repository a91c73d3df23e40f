// A skinned page of the gallery: the page background, transparent texts, radio buttons and a list,
// and the three check-style buttons with their icon pairs.
#pragma once

#include "gallery_ids.h"
#include "skin_button.h"
#include "skin_dialog.h"

namespace gallery {

class PageGallery : public pzui::SkinDialog {
  public:
    PageGallery() : SkinDialog(IDD_PAGE_GALLERY) {}

    pzui::SkinButton& ManualButton() { return areaButtons_[0]; }
    int selection() const { return selection_; }

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override {}

    // The picture static loaded from its template is not freed by the control.
    void OnDestroyed() override;

  private:
    void ApplyLanguage();

    pzui::SkinButton areaButtons_[3];
    int selection_ = 0;
    HBITMAP picture_ = nullptr;
};

}  // namespace gallery
