/*
 * Cuts a picture into equal frames along its longer side and gives each frame's rectangle by
 * index.
 */
#include "image_strip_layout.h"

namespace pzui {

StripLayout LayOutStrip(int pictureWidth, int pictureHeight, int frameWidth, int frameHeight) {
    StripLayout layout;
    layout.frameWidth = frameWidth > 0 ? frameWidth : pictureWidth;
    layout.frameHeight = frameHeight > 0 ? frameHeight : pictureHeight;
    layout.vertical = pictureHeight > pictureWidth;
    if (layout.frameWidth <= 0 || layout.frameHeight <= 0) return layout;
    // A remainder is dropped: a 100-wide picture with 30-wide frames has 3 frames. A square
    // picture counts across.
    layout.frameCount = layout.vertical ? pictureHeight / layout.frameHeight : pictureWidth / layout.frameWidth;
    return layout;
}

Box StripLayout::Frame(int index) const {
    const int left = vertical ? 0 : index * frameWidth;
    const int top = vertical ? index * frameHeight : 0;
    return {left, top, left + frameWidth, top + frameHeight};
}

}  // namespace pzui
