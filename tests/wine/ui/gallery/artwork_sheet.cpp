/*
 * Paints every bitmap, icon and cursor resource of the module onto the dialog's client area, each
 * with its resource number above it. The backgrounds are shrunk, the pictures are drawn 1:1, and
 * the icons and the cursor get fixed cells. Flow places the pictures in order and wraps at the
 * client width; each group starts on a row of its own. Every image is loaded on each paint and
 * freed once it is drawn.
 */
#include "artwork_sheet.h"

#include <cstdio>

#include "artwork_ids.h"

namespace gallery {
namespace {

constexpr UINT kBackgrounds[] = {IDB_BACK_PEN,  IDB_BACK_MAPPING, IDB_BACK_KEYS,  IDB_BACK_ABOUT,
                                 IDB_BACK_PAGE, IDB_BACK_KEYS4,   IDB_BACK_KEYS8, IDB_BACK_LAUNCH};
constexpr UINT kPictures[] = {IDB_CURVE_GRID,
                              IDB_TABLET,
                              IDB_TILT_DIAL,
                              IDB_DOUBLE_CLICK_OFF,
                              IDB_DOUBLE_CLICK_ON,
                              IDB_SLIDER_THUMB,
                              IDB_CHANNEL_FILLED_CLICK,
                              IDB_CHANNEL_EMPTY_CLICK,
                              IDB_CHANNEL_FILLED_PRESSURE,
                              IDB_CHANNEL_EMPTY_PRESSURE};
constexpr UINT kIcons[] = {IDI_APPLET,    IDI_PROGRAM,  IDI_NAV_PEN,    IDI_NAV_MAPPING, IDI_NAV_KEYS,
                           IDI_NAV_ABOUT, IDI_NAV_SAVE, IDI_NAV_CANCEL, IDI_MANUAL_IN,   IDI_MANUAL_OUT,
                           IDI_AUTO_IN,   IDI_AUTO_OUT, IDI_WHOLE_IN,   IDI_WHOLE_OUT};
constexpr int kMargin = 8;
constexpr int kLabelHeight = 16;
// Backgrounds are drawn at one sixth of their size; a 480 x 360 bitmap takes a 80 x 60 cell.
constexpr int kBackgroundScale = 6;

// Places pictures left to right, starting a new row when the next one does not fit.
struct Flow {
    int width;
    // The next picture's top-left corner, starting inside the margin.
    int x = kMargin;
    int y = kMargin;
    // The tallest picture plus label in the current row; it sets how far NewRow moves down.
    int rowHeight = 0;

    // It wraps only when the row already holds a picture, so a picture wider than the sheet still
    // gets a row of its own. Example: width 300, x 208, cx 100: 308 > 292, so the picture starts a
    // new row.
    POINT Place(SIZE size) {
        if (x + size.cx > width - kMargin && x > kMargin) NewRow();
        const POINT at{x, y};
        x += size.cx + kMargin;
        if (size.cy + kLabelHeight > rowHeight) rowHeight = size.cy + kLabelHeight;
        return at;
    }
    void NewRow() {
        x = kMargin;
        y += rowHeight + kMargin;
        rowHeight = 0;
    }
};

// Eight wide characters hold any resource number of up to seven digits.
void Label(HDC dc, POINT at, UINT id) {
    wchar_t text[8];
    swprintf(text, 8, L"%u", id);
    TextOutW(dc, at.x, at.y, text, static_cast<int>(wcslen(text)));
}

// Integer division trims odd pixels; COLORONCOLOR drops rows and columns instead of blending them.
// The bitmap is deselected before the memory DC and the bitmap are deleted, since GDI cannot
// delete a bitmap still selected into a DC.
void DrawBitmap(HDC dc, HINSTANCE module, UINT id, Flow& flow, int scale) {
    HBITMAP bitmap =
        static_cast<HBITMAP>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    BITMAP info{};
    GetObjectW(bitmap, sizeof(info), &info);
    const SIZE size{info.bmWidth / scale, info.bmHeight / scale};
    const POINT at = flow.Place(size);
    Label(dc, at, id);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, at.x, at.y + kLabelHeight, size.cx, size.cy, memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
}

// Each cell is 40 x 48 whatever the image, and DrawIconEx with zero width and height draws the
// image at its own size. The image is freed with the call that matches its type.
void DrawIconPicture(HDC dc, HINSTANCE module, UINT id, UINT type, Flow& flow) {
    HANDLE picture = LoadImageW(module, MAKEINTRESOURCEW(id), type, 0, 0, LR_DEFAULTCOLOR);
    const POINT at = flow.Place({40, 48});
    Label(dc, at, id);
    DrawIconEx(dc, at.x, at.y + kLabelHeight, static_cast<HICON>(picture), 0, 0, 0, nullptr, DI_NORMAL);
    if (type == IMAGE_CURSOR)
        DestroyCursor(static_cast<HCURSOR>(picture));
    else
        DestroyIcon(static_cast<HICON>(picture));
}

}  // namespace

// The labels use the dialog's font, and the previous font is put back before EndPaint. The flow
// width is client.right because a client rectangle starts at 0.
void ArtworkSheet::OnPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    HINSTANCE module = GetModuleHandleW(nullptr);
    RECT client;
    GetClientRect(m_hWnd, &client);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    Flow flow{client.right};
    for (UINT id : kBackgrounds) DrawBitmap(dc, module, id, flow, kBackgroundScale);
    flow.NewRow();
    for (UINT id : kPictures) DrawBitmap(dc, module, id, flow, 1);
    flow.NewRow();
    for (UINT id : kIcons) DrawIconPicture(dc, module, id, IMAGE_ICON, flow);
    DrawIconPicture(dc, module, IDC_AREA_PICK, IMAGE_CURSOR, flow);
    SelectObject(dc, oldFont);
    EndPaint(m_hWnd, &paint);
}

}  // namespace gallery
