// The mapping page's schematic: every display drawn to scale in the page's client area, the target
// outlined, and dotted lines joining the target's corners to those of the tablet area in the tablet
// picture. Page client pixels throughout.
#pragma once

#include "display_table.h"

namespace pzui {

// The scale divisor (desktop pixels per schematic pixel) and the x base of the drawing.
struct SchematicScale {
    int divisor;
    int base;
};

SchematicScale ScaleOfSchematic(int displayCount, int desktopWidth, int desktopHeight);

struct SchematicLayout {
    SchematicScale scale;
    Spot origin;              // where desktop pixel (0, 0) is drawn
    Box drawn[kDisplayRows];  // each row's display, in the table's order
    int drawnCount;
    Box target;                      // the chosen display, the whole desktop, or the picked part of a display
    bool partOutlined;               // the target is a picked part, outlined in a wide pen
    int outlinedRows[kDisplayRows];  // the displays outlined around the target: all, or the selected one
    int outlinedCount;
};

// What the page chooses: the list selection (made valid with ValidSelection), the radio value (1 = "Part
// of Monitor") and the picked part (ScreenArea, normalised).
struct TargetChoice {
    int selection;
    int areaMode;
    const int32_t* screenArea;
};

SchematicLayout LayoutSchematic(const DisplayTable& table, const TargetChoice& choice);

// A display rectangle (desktop pixels) as drawn.
Box DrawnBox(const SchematicScale& scale, Spot origin, const Box& desktop);

struct Segment {
    Spot from;
    Spot to;
};

// The dotted lines from each corner of the target to the same corner of the tablet area: top-left,
// top-right, bottom-right, bottom-left.
struct ConnectionLines {
    Segment corners[4];
};

ConnectionLines JoinCorners(const Box& target, const Box& tabletArea);

}  // namespace pzui
