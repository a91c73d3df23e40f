// A skinned button whose background is a generated soft-bump picture: Normal, a lighter Over under the
// pointer (shifted by a pixel while pressed), Down and Disabled.
#pragma once

#include "shade_dib.h"
#include "skin_button.h"

namespace pzui {

class ShadeButton : public SkinButton {
  public:
    enum Pattern { kSoftBump = 6 };

    // Builds the pictures at the button's present size. granularity: grain and flattening (1..127);
    // highlight: how far Over is lightened (percent); colouring: how far every picture is tinted
    // towards `colour` (percent).
    void SetShade(int pattern = kSoftBump, int granularity = 8, int highlight = 10, int colouring = 0,
                  COLORREF colour = RGB(0, 0, 0));

  protected:
    void DrawBackground(HDC dc, const RECT& rect, const ButtonLook& look, bool disabled) override;
    void OnSystemColoursChanged() override;

  private:
    void BuildPictures();

    int granularity_ = 8;
    int highlight_ = 10;
    int colouring_ = 0;
    COLORREF colour_ = RGB(0, 0, 0);
    bool shaded_ = false;
    ShadeDib normal_;
    ShadeDib over_;
    ShadeDib down_;
    ShadeDib disabled_;
};

}  // namespace pzui
