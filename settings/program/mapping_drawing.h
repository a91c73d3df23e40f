// What the mapping page draws inside its frame: each display's present picture to scale, the tablet with
// its active area and the pen's mark, and the outlines and dotted lines that join the target to the area.
#pragma once

#include <windows.h>

#include "display_table.h"
#include "manual_area_pick.h"
#include "mapping_schematic.h"

namespace pzui {

struct MappingScene {
    const DisplayTable* table;
    SchematicLayout layout;
    RECT picture;    // the tablet picture, page client pixels
    HBITMAP tablet;  // its bitmap, already at the picture's size
    Box areaInPicture;
    Box areaInPage;
    PenMark mark;
    Spot markCentre;  // picture pixels
};

// Draws the scene into `dc` (page client coordinates), over whatever it already holds.
void DrawMappingScene(HDC dc, const MappingScene& scene);

}  // namespace pzui
