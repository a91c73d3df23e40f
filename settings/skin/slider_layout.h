// Where the skinned slider puts its thumb picture and how it splits the channel picture between the
// "filled" part before the thumb and the "empty" part after it.
#pragma once

#include "skin_geometry.h"

namespace pzui {

constexpr int kThumbMargin = 3;

// The thumb window's rectangle in the slider, from the trackbar's own thumb rectangle.
Box PlaceThumb(const Box& trackbarThumb, int frameWidth, int frameHeight, bool vertical);

struct ChannelSplit {
    Box filled;  // drawn from the filled picture, same place in picture and window
    Box empty;   // drawn from the empty picture, same place in picture and window
};

// The filled part ends at the thumb's far edge (right, or bottom when vertical), or at its near edge
// while the pointer moves over the slider.
ChannelSplit SplitChannel(const Box& client, const Box& thumb, bool vertical, bool endAtNearEdge);

constexpr int kTooltipGap = 2;

// The top-left corner of the position tooltip (screen coordinates): centred over the thumb and just above
// it, so that it covers neither the thumb nor the end labels below the slider.
Spot TooltipCorner(const Box& thumbOnScreen, int tipWidth, int tipHeight);

}  // namespace pzui
