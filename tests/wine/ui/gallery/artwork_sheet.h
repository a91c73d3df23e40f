// Every picture of the artwork on one sheet, numbered: the icons and cursor at their own size, the
// small bitmaps 1:1 and the backgrounds reduced, so that the whole set can be judged at a glance.
#pragma once

#include "dialog.h"
#include "gallery_ids.h"

namespace gallery {

class ArtworkSheet : public CDialog {
  public:
    ArtworkSheet() : CDialog(IDD_ARTWORK_SHEET) {}

  protected:
    void OnPaint() override;
    void OnOK() override {}
    void OnCancel() override {}
};

}  // namespace gallery
