// A picture cut into equal frames: side by side, or stacked downwards when it is taller than wide.
#pragma once

#include "skin_geometry.h"

namespace pzui {

struct StripLayout {
    int frameWidth = 0;
    int frameHeight = 0;
    bool vertical = false;
    int frameCount = 0;

    // Where frame `index` lies in the picture.
    Box Frame(int index) const;
};

// A frame size of 0 means the whole picture in that direction.
StripLayout LayOutStrip(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight);

}  // namespace pzui
