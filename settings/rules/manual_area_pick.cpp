#include "manual_area_pick.h"

#include <algorithm>

#include "tablet_mapping.h"

namespace pzui {
namespace {

// A pen within this many units of an edge holds that edge.
constexpr int kGrip = 50;
// The left and top edges stop this far from the right and bottom ones.
constexpr int kMinimumSpan = 500;

bool Near(int v, int edge) {
    return edge - kGrip < v && v < edge + kGrip;
}

// The mark over a corner or an edge that the pen holds, without pressing.
PenMark HoverMark(const TabletArea& a, int x, int y) {
    if ((Near(x, a.x1) && Near(y, a.y1)) || (Near(x, a.x2) && Near(y, a.y2))) return PenMark::kTopLeftOrBottomRight;
    if (Near(x, a.x2) && Near(y, a.y1)) return PenMark::kTopRight;
    if (Near(x, a.x1) && Near(y, a.y2)) return PenMark::kBottomLeft;
    if (Near(x, a.x1) || Near(x, a.x2)) return PenMark::kVerticalEdge;
    if (Near(y, a.y1) || Near(y, a.y2)) return PenMark::kHorizontalEdge;
    return PenMark::kHover;
}

// Along an axis narrower than the minimum the area only grows, to a pen outside it; false for a pen inside
// it, which changes nothing more.
bool Widen(int v, int& low, int& high) {
    if (low + kMinimumSpan <= high) return true;
    if (v < low) {
        low = v;
    } else if (v > high) {
        high = v;
    } else {
        return false;
    }
    return true;
}

}  // namespace

MarkFigure FigureOf(PenMark mark, Spot c) {
    switch (mark) {
        case PenMark::kTopLeftOrBottomRight:
            return {true, {c.x - 6, c.y - 6}, {c.x + 6, c.y + 6}};
        case PenMark::kBottomRight:
            return {true, {c.x - 6, c.y - 6}, {c.x + 4, c.y + 4}};
        case PenMark::kTopRight:
            return {true, {c.x - 6, c.y + 6}, {c.x + 6, c.y - 6}};
        case PenMark::kBottomLeft:
            return {true, {c.x + 6, c.y - 6}, {c.x - 6, c.y + 6}};
        case PenMark::kVerticalEdge:
            return {false, {c.x - 6, c.y - 1}, {c.x + 6, c.y + 1}};
        case PenMark::kHorizontalEdge:
            return {false, {c.x - 1, c.y - 6}, {c.x + 1, c.y + 6}};
        case PenMark::kHover:
            return {false, {c.x - 2, c.y - 2}, {c.x + 2, c.y + 2}};
        case PenMark::kNone:
            break;
    }
    return {false, c, c};
}

PickStep ManualAreaPick::OnPosition(int tip, int x, int y) {
    // Reports past the tablet's range count as its edge, so the area never leaves the tablet.
    x = std::clamp(x, 0, static_cast<int>(pz::kTabletMaxX));
    y = std::clamp(y, 0, static_cast<int>(pz::kTabletMaxY));
    PickStep step{PenMark::kNone, lastTip_ == kTipDown && tip == kTipUp};
    if (tip == kTipDown) {
        step.mark = Press(x, y);
    } else if (tip == kTipUp) {
        step.mark = HoverMark(area_, x, y);
    }
    lastX_ = x;
    lastY_ = y;
    lastTip_ = tip;
    return step;
}

PenMark ManualAreaPick::Press(int x, int y) {
    TabletArea& a = area_;
    if (!Widen(x, a.x1, a.x2) || !Widen(y, a.y1, a.y2)) return PenMark::kNone;
    const bool leftTooClose = x + kMinimumSpan > a.x2;
    const bool topTooClose = y + kMinimumSpan > a.y2;
    if (Near(x, a.x1) && Near(y, a.y1)) {
        if (leftTooClose && topTooClose) return PenMark::kNone;
        a.x1 = x;
        a.y1 = y;
        return PenMark::kTopLeftOrBottomRight;
    }
    if (Near(x, a.x2) && Near(y, a.y2)) {
        a.x2 = x;
        a.y2 = y;
        return PenMark::kBottomRight;
    }
    if (Near(x, a.x2) && Near(y, a.y1)) {
        if (topTooClose) return PenMark::kNone;
        a.x2 = x;
        a.y1 = y;
        return PenMark::kTopRight;
    }
    if (Near(x, a.x1) && Near(y, a.y2)) {
        if (leftTooClose) return PenMark::kNone;
        a.x1 = x;
        a.y2 = y;
        return PenMark::kBottomLeft;
    }
    if (Near(x, a.x1) || Near(x, a.x2)) {
        if (Near(x, a.x1)) {
            if (leftTooClose) return PenMark::kNone;
            a.x1 = x;
        } else {
            a.x2 = x;
        }
        return PenMark::kVerticalEdge;
    }
    if (Near(y, a.y1) || Near(y, a.y2)) {
        if (Near(y, a.y1)) {
            if (topTooClose) return PenMark::kNone;
            a.y1 = y;
        } else {
            a.y2 = y;
        }
        return PenMark::kHorizontalEdge;
    }
    if (a.x1 - kGrip <= x && x <= a.x2 + kGrip && a.y1 - kGrip <= y && y <= a.y2 + kGrip) Move(x, y);
    return PenMark::kNone;
}

// The whole area follows the pen; neither edge crosses the tablet's left or top, the right and bottom
// edges stop at the tablet's, and an axis that would be left without width keeps its place.
void ManualAreaPick::Move(int x, int y) {
    if (lastX_ < 0) return;  // no earlier position to move from
    TabletArea& a = area_;
    const int dx = x - lastX_;
    const int dy = y - lastY_;
    const int x1 = dx < 0 && -dx > a.x1 ? a.x1 : a.x1 + dx;
    const int y1 = dy < 0 && -dy > a.y1 ? a.y1 : a.y1 + dy;
    const int x2 = std::min(a.x2 + dx, static_cast<int>(pz::kTabletMaxX));
    const int y2 = std::min(a.y2 + dy, static_cast<int>(pz::kTabletMaxY));
    if (x1 < x2) {
        a.x1 = x1;
        a.x2 = x2;
    }
    if (y1 < y2) {
        a.y1 = y1;
        a.y2 = y2;
    }
}

}  // namespace pzui
