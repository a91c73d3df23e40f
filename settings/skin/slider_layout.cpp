/*
 * Layout rules for the skinned slider, computed on plain Box and Spot values without touching any
 * window.
 */
#include "slider_layout.h"

#include <algorithm>

namespace pzui {

// Along the slider, the picture is offset from the trackbar's thumb by half the size difference;
// across it, the picture sits kThumbMargin pixels from the client edge.
Box PlaceThumb(const Box& trackbarThumb, int frameWidth, int frameHeight, bool vertical) {
    if (vertical) {
        const int top = trackbarThumb.top + (frameHeight - trackbarThumb.Height()) / 2;
        return {kThumbMargin, top, kThumbMargin + frameWidth, top + frameHeight};
    }
    const int left = trackbarThumb.left + (frameWidth - trackbarThumb.Width()) / 2;
    return {left, kThumbMargin, left + frameWidth, kThumbMargin + frameHeight};
}

ChannelSplit SplitChannel(const Box& client, const Box& thumb, bool vertical, bool endAtNearEdge) {
    if (vertical) {
        const int edge = std::clamp(endAtNearEdge ? thumb.top : thumb.bottom, client.top, client.bottom);
        return {{client.left, client.top, client.right, edge}, {client.left, edge, client.right, client.bottom}};
    }
    // Example: a client 0..200 wide and a thumb at 90..106 give, at the far edge, filled 0..106
    // and empty 106..200. The clamp keeps the split inside the client, so a thumb past 200 leaves
    // an empty part 0 wide.
    const int edge = std::clamp(endAtNearEdge ? thumb.left : thumb.right, client.left, client.right);
    return {{client.left, client.top, edge, client.bottom}, {edge, client.top, client.right, client.bottom}};
}

Spot TooltipCorner(const Box& thumbOnScreen, int tipWidth, int tipHeight) {
    return {thumbOnScreen.left + (thumbOnScreen.Width() - tipWidth) / 2, thumbOnScreen.top - tipHeight - kTooltipGap};
}

}  // namespace pzui
