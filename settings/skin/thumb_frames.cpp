/*
 * Picks the thumb's frame index from the held-down state and the strip's frame count, falling back
 * to frame 0 for short strips. For example, a press on a 2-frame strip gives 0.
 */
#include "thumb_frames.h"

namespace pzui {

int ThumbFrameOnHover(bool down, int frameCount) {
    if (down) return kThumbPressed;
    return frameCount > 1 ? kThumbHover : kThumbNormal;
}

int ThumbFrameOnLeave(bool down, int frameCount) {
    return down && frameCount > 1 ? kThumbPressed : kThumbNormal;
}

int ThumbFrameOnButtonDown(bool down, int frameCount) {
    return frameCount >= 3 && !down ? kThumbPressed : kThumbNormal;
}

int ThumbFrameOnButtonUp(int frameCount) {
    return frameCount > 1 ? kThumbHover : kThumbNormal;
}

}  // namespace pzui
