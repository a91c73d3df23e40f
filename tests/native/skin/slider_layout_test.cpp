/*
 * Checks the slider's geometry: where the thumb sits for a position box, where its tooltip goes,
 * and how the channel splits into filled and empty parts. It also checks how a picture strip
 * divides into frames, and which thumb frame each pointer event selects.
 */
#include "slider_layout.h"

#include <gtest/gtest.h>

#include "image_strip_layout.h"
#include "thumb_frames.h"

namespace pzui {
namespace {

TEST(ThumbPlacement, HorizontalThumbHangsFromTheMargin) {
    // Along the axis, the thumb starts at the box start plus (thumb length - box length) / 2,
    // truncated towards zero: (12 - 11) / 2 = 0 gives 100, (12 - 6) / 2 = 3 gives 103, and (12 -
    // 20) / 2 = -4 gives 96. Across the axis, the thumb starts at 3 in every case here.
    EXPECT_EQ(PlaceThumb({100, 5, 111, 25}, 12, 22, false), (Box{100, 3, 112, 25}));
    EXPECT_EQ(PlaceThumb({100, 5, 106, 25}, 12, 22, false), (Box{103, 3, 115, 25}));
    EXPECT_EQ(PlaceThumb({100, 5, 120, 25}, 12, 22, false), (Box{96, 3, 108, 25}));
    EXPECT_EQ(PlaceThumb({0, 5, 13, 25}, 12, 22, false), (Box{0, 3, 12, 25}));  // (12 - 13) / 2 is 0
}

TEST(ThumbPlacement, VerticalThumbHangsFromTheLeftMargin) {
    EXPECT_EQ(PlaceThumb({4, 50, 26, 60}, 22, 12, true), (Box{3, 51, 25, 63}));
}

TEST(TooltipCorner, SitsCentredJustAboveTheThumbClearOfTheLabelsBelow) {
    const Box thumb{300, 200, 312, 222};
    const Spot corner = TooltipCorner(thumb, 30, 18);
    // x is 300 + (12 - 30) / 2 = 291, centring the 30-wide tooltip over the 12-wide thumb.
    EXPECT_EQ(corner.x, 291);
    EXPECT_EQ(corner.y + 18 + kTooltipGap, thumb.top);
    EXPECT_LT(corner.y + 18, thumb.top);  // never over the thumb, so never over what lies below it
}

TEST(ChannelSplit, FilledPartEndsAtTheThumbsFarEdge) {
    // Arguments are the client, the thumb, whether the slider is vertical, and whether the pointer
    // is moving the thumb.
    const ChannelSplit split = SplitChannel({0, 0, 281, 30}, {100, 3, 112, 25}, false, false);
    EXPECT_EQ(split.filled, (Box{0, 0, 112, 30}));
    EXPECT_EQ(split.empty, (Box{112, 0, 281, 30}));
}

TEST(ChannelSplit, WhileThePointerMovesTheFilledPartEndsAtTheNearEdge) {
    const ChannelSplit split = SplitChannel({0, 0, 281, 30}, {100, 3, 112, 25}, false, true);
    EXPECT_EQ(split.filled.right, 100);
    EXPECT_EQ(split.empty.left, 100);
}

TEST(ChannelSplit, VerticalSplitsDownwardsAndStaysInTheClient) {
    const ChannelSplit split = SplitChannel({0, 0, 30, 200}, {3, 190, 25, 215}, true, false);
    // The filled part would run to the thumb's bottom at 215 but is cut at the client's bottom at
    // 200, leaving an empty part of zero height.
    EXPECT_EQ(split.filled, (Box{0, 0, 30, 200}));
    EXPECT_EQ(split.empty, (Box{0, 200, 30, 200}));
}

TEST(StripLayout, ThreeFramesSideBySide) {
    // Arguments are the picture's width and height, then the frame's; a 36-wide picture holds 36 /
    // 12 = 3 frames.
    const StripLayout strip = LayOutStrip(36, 22, 12, 22);
    EXPECT_EQ(strip.frameCount, 3);
    EXPECT_FALSE(strip.vertical);
    EXPECT_EQ(strip.Frame(2), (Box{24, 0, 36, 22}));
}

TEST(StripLayout, StackedWhenTallerThanWideAndWholeWhenNoFrameSize) {
    const StripLayout stacked = LayOutStrip(12, 66, 12, 22);
    EXPECT_TRUE(stacked.vertical);
    EXPECT_EQ(stacked.frameCount, 3);
    EXPECT_EQ(stacked.Frame(1), (Box{0, 22, 12, 44}));
    const StripLayout whole = LayOutStrip(281, 30, 0, 0);
    EXPECT_EQ(whole.frameCount, 1);
    EXPECT_EQ(whole.Frame(0), (Box{0, 0, 281, 30}));
    EXPECT_EQ(LayOutStrip(0, 0, 0, 0).frameCount, 0);
}

TEST(ThumbFrames, StatesFollowThePointer) {
    // The number is the strip's frame count. With one or two frames, the cases here fall back to
    // kThumbNormal where a three-frame strip shows hover or pressed.
    EXPECT_EQ(ThumbFrameOnHover(false, 3), kThumbHover);
    EXPECT_EQ(ThumbFrameOnHover(true, 3), kThumbPressed);
    EXPECT_EQ(ThumbFrameOnHover(false, 1), kThumbNormal);
    EXPECT_EQ(ThumbFrameOnLeave(false, 3), kThumbNormal);
    EXPECT_EQ(ThumbFrameOnLeave(true, 3), kThumbPressed);
    EXPECT_EQ(ThumbFrameOnButtonDown(false, 3), kThumbPressed);
    EXPECT_EQ(ThumbFrameOnButtonDown(false, 2), kThumbNormal);
    EXPECT_EQ(ThumbFrameOnButtonUp(3), kThumbHover);
    EXPECT_EQ(ThumbFrameOnButtonUp(1), kThumbNormal);
}

}  // namespace
}  // namespace pzui
