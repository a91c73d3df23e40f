// Which frame of its picture strip the slider thumb shows: 0 normal, 1 hover, 2 pressed.
#pragma once

namespace pzui {

enum ThumbFrame { kThumbNormal = 0, kThumbHover = 1, kThumbPressed = 2 };

int ThumbFrameOnHover(bool down, int frameCount);
int ThumbFrameOnLeave(bool down, int frameCount);
int ThumbFrameOnButtonDown(bool down, int frameCount);
// The frame after the button is released while the thumb is not held down (toggle mode keeps it).
int ThumbFrameOnButtonUp(int frameCount);

}  // namespace pzui
