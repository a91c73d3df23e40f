// Plain rectangles and points for the skin's layout rules, without Windows headers.
#pragma once

namespace pzui {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Box& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct Spot {
    int x = 0;
    int y = 0;
    bool operator==(const Spot& o) const { return x == o.x && y == o.y; }
};

}  // namespace pzui
