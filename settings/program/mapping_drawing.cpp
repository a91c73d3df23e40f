/*
 * Paints the mapping schematic in three layers, each over the last. First come the displays'
 * screen content stretched into their drawn boxes. Then comes the tablet bitmap with the active
 * area and pen mark, drawn relative to the picture. Last come the target and area outlines joined
 * by dotted corner lines, with the listed displays outlined in red at the end. Pens and selections
 * are held in scoped GDI wrappers, so each one is deselected and freed when its block ends.
 */
#include "mapping_drawing.h"

#include "scoped_gdi.h"

namespace pzui {
namespace {

// The colours as the page has always drawn them: the tablet area and the display outlines red, the
// target, the area's frame and the lines between them blue.
constexpr COLORREF kAreaColour = RGB(255, 0, 0);
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr int kPartOutlineWidth = 3;

void Outline(HDC dc, const Box& box) {
    Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

// Each display's present screen content, shrunk to its place in the schematic.
void DrawDisplays(HDC dc, const MappingScene& scene) {
    // A DC for the whole screen, so the table's desktop boxes can be used directly as source
    // rectangles; without it the displays are skipped but the rest is still drawn.
    WindowDC screen(nullptr);
    if (screen.Get() == nullptr) return;
    // HALFTONE shrinks more smoothly, and it requires the brush origin to be set after the mode is
    // set.
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    // drawn[i] pairs with table row i, so the layout's drawn boxes must be in table order.
    for (int i = 0; i < scene.layout.drawnCount; ++i) {
        const Box& drawn = scene.layout.drawn[i];
        const Box& desktop = scene.table->Row(i).desktop;
        StretchBlt(dc, drawn.left, drawn.top, drawn.Width(), drawn.Height(), screen.Get(), desktop.left, desktop.top,
                   desktop.Width(), desktop.Height(), SRCCOPY);
    }
}

void DrawTablet(HDC dc, const MappingScene& scene) {
    const RECT& at = scene.picture;
    if (scene.tablet != nullptr) {
        MemoryDC picture(dc);
        SelectedObject bitmap(picture.Get(), scene.tablet);
        BitBlt(dc, at.left, at.top, at.right - at.left, at.bottom - at.top, picture.Get(), 0, 0, SRCCOPY);
    }
    // Moving the viewport origin by the picture's corner lets the area and mark, which are in
    // picture pixels, be drawn without offsets; for example, a picture at (40, 60) puts area point
    // (10, 5) at page (50, 65).
    const POINT previous = [&] {
        POINT origin;
        OffsetViewportOrgEx(dc, at.left, at.top, &origin);
        return origin;
    }();
    {
        GdiObject<HPEN> red(CreatePen(PS_SOLID, 1, kAreaColour));
        SelectedObject pen(dc, red.Get());
        SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
        Outline(dc, scene.areaInPicture);
        if (scene.mark != PenMark::kNone) {
            // The mark uses the black stock pen; the red pen comes back when this block ends.
            SelectedObject black(dc, GetStockObject(BLACK_PEN));
            const MarkFigure figure = FigureOf(scene.mark, scene.markCentre);
            if (figure.isLine) {
                MoveToEx(dc, figure.from.x, figure.from.y, nullptr);
                LineTo(dc, figure.to.x, figure.to.y);
            } else {
                Rectangle(dc, figure.from.x, figure.from.y, figure.to.x, figure.to.y);
            }
        }
    }
    // Restores the origin saved above, so the later layers draw in page coordinates again.
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void DrawConnections(HDC dc, const MappingScene& scene) {
    const SchematicLayout& layout = scene.layout;
    SelectedObject hollow(dc, GetStockObject(NULL_BRUSH));
    // The thick outline goes first so that the thin outline drawn next lies along its middle.
    if (layout.partOutlined) {
        GdiObject<HPEN> wide(CreatePen(PS_SOLID, kPartOutlineWidth, kLinkColour));
        SelectedObject pen(dc, wide.Get());
        Outline(dc, layout.target);
    }
    {
        GdiObject<HPEN> blue(CreatePen(PS_SOLID, 1, kLinkColour));
        SelectedObject pen(dc, blue.Get());
        Outline(dc, layout.target);
        Outline(dc, scene.areaInPage);
    }
    {
        GdiObject<HPEN> dotted(CreatePen(PS_DOT, 1, kLinkColour));
        SelectedObject pen(dc, dotted.Get());
        // With a transparent background, the gaps of the dotted pen are left unpainted.
        SetBkMode(dc, TRANSPARENT);
        for (const Segment& line : JoinCorners(layout.target, scene.areaInPage).corners) {
            MoveToEx(dc, line.from.x, line.from.y, nullptr);
            LineTo(dc, line.to.x, line.to.y);
        }
    }
    GdiObject<HPEN> red(CreatePen(PS_SOLID, 1, kAreaColour));
    SelectedObject pen(dc, red.Get());
    // outlinedRows holds indexes into drawn, so only the listed displays get a red frame.
    for (int i = 0; i < layout.outlinedCount; ++i) Outline(dc, layout.drawn[layout.outlinedRows[i]]);
}

}  // namespace

void DrawMappingScene(HDC dc, const MappingScene& scene) {
    DrawDisplays(dc, scene);
    DrawTablet(dc, scene);
    DrawConnections(dc, scene);
}

}  // namespace pzui
