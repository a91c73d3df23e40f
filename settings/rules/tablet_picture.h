// The picture of the tablet on the mapping page: where a tablet position lies in it, and the active area
// drawn on it. W and H are the picture's inner size (client size less a 2-pixel frame on each side).
#pragma once

#include "skin_geometry.h"
#include "tablet_area.h"

namespace pzui {

class TabletPicture {
  public:
    // The picture control's client size.
    TabletPicture(int clientWidth, int clientHeight) : w_(clientWidth - 4), h_(clientHeight - 4) {}

    // Nothing can be placed before the picture has a size.
    bool HasSize() const { return w_ > 0 && h_ > 0; }

    // A tablet position (x 0..10206, y 0..7422) in picture pixels.
    Spot At(int x, int y) const;

    // The area's rectangle in picture pixels.
    Box AreaBox(const TabletArea& area) const;

  private:
    int w_;
    int h_;
};

// A picture rectangle in the page's client pixels, the picture's client origin lying at `pictureOrigin`.
Box InPage(const Box& pictureBox, Spot pictureOrigin);

}  // namespace pzui
