/*
 * Places tablet coordinates on the tablet picture. The full tablet range is spread over the
 * picture's inner size minus the drawing's margins. AreaBox maps an area's two corners this way,
 * and InPage shifts the resulting picture box into page client coordinates.
 */
#include "tablet_picture.h"

#include "tablet_mapping.h"

namespace pzui {
namespace {

// The tablet's full range spread over the picture's inner size, inside the margins of the tablet drawing.
constexpr int kMarginLeft = 35;
constexpr int kMarginsX = 69;
constexpr int kMarginTop = 25;
constexpr int kMarginsY = 56;

int Place(int v, int range, int inner, int margins, int first) {
    // With an inner width of 300, kTabletMaxX gives (300 + 2) * 231 / 300 + 35 = 267 and 0 gives
    // 36.
    return ((inner * v) / range + 2) * (inner - margins) / inner + first;
}

}  // namespace

Spot TabletPicture::At(int x, int y) const {
    // Until the picture has a size, every point maps to a default Spot.
    if (!HasSize()) return {};
    return {Place(x, pz::kTabletMaxX, w_, kMarginsX, kMarginLeft),
            Place(y, pz::kTabletMaxY, h_, kMarginsY, kMarginTop)};
}

Box TabletPicture::AreaBox(const TabletArea& area) const {
    const Spot topLeft = At(area.x1, area.y1);
    const Spot bottomRight = At(area.x2, area.y2);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Box InPage(const Box& pictureBox, Spot pictureOrigin) {
    return {pictureBox.left + pictureOrigin.x, pictureBox.top + pictureOrigin.y, pictureBox.right + pictureOrigin.x,
            pictureBox.bottom + pictureOrigin.y};
}

}  // namespace pzui
