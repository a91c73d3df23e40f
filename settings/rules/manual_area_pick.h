// "Manual Setting": the user drags the tablet area's corners and edges, or the whole area, with the pen on
// the tablet, and sees where the pen is in the tablet picture. Each raw pen position that the tablet
// service posts to the page goes through here.
#pragma once

#include <cstdint>

#include "skin_geometry.h"
#include "tablet_area.h"

namespace pzui {

// The pen's mark in the tablet picture: a diagonal at a corner, a bar across an edge, a small square
// elsewhere; none while the area is being moved, or after a refused change.
enum class PenMark {
    kNone,
    kTopLeftOrBottomRight,  // \ across the corner
    kBottomRight,           // \ across the corner, shorter below
    kTopRight,              // /
    kBottomLeft,            // /
    kVerticalEdge,          // a short horizontal bar across a left or right edge
    kHorizontalEdge,        // a short vertical bar across a top or bottom edge
    kHover,                 // a small square
};

// A mark is a line (from, to) or a rectangle (from = top-left, to = bottom-right).
struct MarkFigure {
    bool isLine;
    Spot from;
    Spot to;
};

// The figure of a mark centred on `centre`, the pen's place in the picture.
MarkFigure FigureOf(PenMark mark, Spot centre);

// Tip states of the raw position message: the pen above the tablet, the tip pressed.
constexpr int kTipUp = 0;
constexpr int kTipDown = 1;

struct PickStep {
    PenMark mark;
    bool scaleDue;  // the pen was lifted: the "Tablet scale" label shows the new area
};

class ManualAreaPick {
  public:
    explicit ManualAreaPick(const TabletArea& area) : area_(area) {}

    // One raw position: `tip` is the low word of wParam (kTipDown while pressed), (x, y) in tablet units.
    // Moves the area's corner, edge or the whole area while the tip is pressed; the mark shows where the
    // pen is.
    PickStep OnPosition(int tip, int x, int y);

    const TabletArea& Area() const { return area_; }

  private:
    PenMark Press(int x, int y);
    void Move(int x, int y);

    TabletArea area_;
    int lastX_ = -1;
    int lastY_ = -1;
    int lastTip_ = kTipUp;
};

}  // namespace pzui
