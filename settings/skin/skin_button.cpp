/*
 * Owner-draws a subclassed button and keeps its own check state. OnSubclassed records the original
 * button kind and makes the window owner-drawn. WindowProc follows hover, enabling, focus and
 * style messages. The reflected WM_DRAWITEM paints through Draw, which turns the state into a
 * ButtonLook. It then draws the background, border, icon and text, focus rectangle and mark onto
 * an off-screen canvas in that order before one copy to the screen. The hover flag, the check
 * state and the cached parent background are shared between message handling and drawing, and each
 * change to them invalidates the button.
 */
#include "skin_button.h"

#include <string>

#include "resource_module.h"
#include "wide_text.h"

namespace pzui {
namespace {

constexpr int kFocusInset = 3;
constexpr int kMarkWidth = 4;
constexpr COLORREF kAccent = RGB(0x1F, 0x8A, 0x8A);

void FrameWith(HDC dc, const RECT& rect, COLORREF colour) {
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FrameRect(dc, &rect, brush.Get());
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    SetBkColor(dc, colour);
    // ExtTextOutW with ETO_OPAQUE and no text fills the rectangle with the background colour, so
    // no brush is needed.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

// One-pixel lines: `topLeft` along the top and left edges, `bottomRight` along the others.
void Bevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    // The top line stops one pixel short of the right edge and the left line one short of the
    // bottom, so the top-right and bottom-left corner pixels take the bottomRight colour.
    const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
    const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
    const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
    Fill(dc, top, topLeft);
    Fill(dc, left, topLeft);
    Fill(dc, bottom, bottomRight);
    Fill(dc, right, bottomRight);
}

RECT ToRect(const Box& box) {
    return {box.left, box.top, box.right, box.bottom};
}

}  // namespace

SkinButton::SkinButton() {
    // All three state slots start with the same system face and text colours.
    LoadSystemColours();
}

SkinButton::~SkinButton() {
    FreeIcon(in_);
    FreeIcon(out_);
    // Each icon handle and the cached parent copy are released here.
    DropCachedBackground();
}

void SkinButton::LoadSystemColours() {
    for (int i = 0; i < 3; ++i) {
        // Every slot is refilled, so a system colour change overwrites all three states alike.
        background_[i] = GetSysColor(COLOR_BTNFACE);
        foreground_[i] = GetSysColor(COLOR_BTNTEXT);
    }
}

COLORREF SkinButton::Background(ButtonColours which) const {
    return background_[static_cast<int>(which)];
}
COLORREF SkinButton::Foreground(ButtonColours which) const {
    return foreground_[static_cast<int>(which)];
}

void SkinButton::OnSubclassed() {
    const LONG style = GetWindowLongW(m_hWnd, GWL_STYLE);
    // The kind is read before the type bits are replaced, because afterwards the style only says
    // BS_OWNERDRAW.
    const ButtonKind kind = ButtonKindOfStyle(static_cast<unsigned long>(style));
    checkStyle_ = KeepsCheckedState(kind);
    radio_ = kind == ButtonKind::kRadio;
    isDefault_ = kind == ButtonKind::kDefaultPush;
    if (checkStyle_) checked_ = SendMessageW(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
    // Only the type bits change; SWP_FRAMECHANGED makes the window take up the new style.
    SetWindowLongW(m_hWnd, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
    SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

SkinButton::Icon SkinButton::LoadIcon(HINSTANCE module, UINT id) {
    Icon icon;
    // Id 0 gives an icon with no handle, which DrawContent skips.
    if (id == 0) return icon;
    icon.handle = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR));
    ICONINFO info{};
    // If GetIconInfo fails, the handle is kept but the size stays 0 x 0.
    if (icon.handle == nullptr || !GetIconInfo(icon.handle, &info)) return icon;
    BITMAP bitmap{};
    if (info.hbmColor != nullptr && GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap) != 0) {
        icon.width = bitmap.bmWidth;
        icon.height = bitmap.bmHeight;
    } else if (info.hbmMask != nullptr && GetObjectW(info.hbmMask, sizeof(bitmap), &bitmap) != 0) {
        icon.width = bitmap.bmWidth;
        icon.height = bitmap.bmHeight / 2;  // a monochrome icon's mask holds the AND and XOR halves
    }
    // GetIconInfo hands back its own bitmaps, which the caller must delete.
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
    return icon;
}

void SkinButton::FreeIcon(Icon& icon) {
    if (icon.handle != nullptr) DestroyIcon(icon.handle);
    // Resetting the handle keeps a second call from destroying the same icon again.
    icon = Icon{};
}

void SkinButton::SetIcon(UINT inIcon, UINT outIcon) {
    FreeIcon(in_);
    FreeIcon(out_);
    // The old icons are freed first, so a failed load leaves no icon rather than a stale one.
    in_ = LoadIcon(AfxGetResourceHandle(), inIcon);
    out_ = LoadIcon(AfxGetResourceHandle(), outIcon);
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void SkinButton::SetCheck(bool checked) {
    // Buttons that are not check boxes or radio buttons ignore this, and so does BM_SETCHECK.
    if (!checkStyle_) return;
    checked_ = checked;
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void SkinButton::SetMarked(bool marked) {
    // An unchanged state causes no repaint.
    if (marked_ == marked) return;
    marked_ = marked;
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void SkinButton::SetTransparent(bool repaint) {
    transparent_ = true;
    DropCachedBackground();
    if (repaint) InvalidateRect(m_hWnd, nullptr, FALSE);
}

void SkinButton::DropCachedBackground() {
    parentCopy_.reset();
}

void SkinButton::TrackHover() {
    // Only entering the button asks for tracking; TME_LEAVE gives a single WM_MOUSELEAVE, which
    // ends the hover, and the next entry asks again.
    if (hovering_) return;
    hovering_ = true;
    InvalidateRect(m_hWnd, nullptr, FALSE);
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
    TrackMouseEvent(&track);
}

void SkinButton::EndHover() {
    if (!hovering_) return;
    hovering_ = false;
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

void SkinButton::OnSystemColoursChanged() {
    // The parent's picture may use system colours, so the cached copy is taken again at the next
    // drawing.
    DropCachedBackground();
    LoadSystemColours();
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

LRESULT SkinButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE: {
            // Only flat buttons track hover.
            if (!flat_) break;
            // While the left button is held and another window has the capture, the button does
            // not light up.
            if ((wParam & MK_LBUTTON) != 0 && GetCapture() != m_hWnd) break;
            if (!trackWhenInactive_ && GetActiveWindow() != GetAncestor(m_hWnd, GA_ROOT)) break;
            POINT point;
            GetCursorPos(&point);
            // The window really under the pointer is checked, so a window covering the button ends
            // the hover even though the move reached this button.
            if (WindowFromPoint(point) == m_hWnd)
                TrackHover();
            else
                EndHover();
            break;
        }
        case WM_MOUSELEAVE:
        case WM_KILLFOCUS:
        case WM_CANCELMODE:
            EndHover();
            break;
        case WM_ENABLE:
            // A zero wParam means the button is being disabled: the hover ends, and focus moves to
            // the next tab item, or to the parent if there is none.
            if (wParam == 0) {
                EndHover();
                HWND parent = GetParent(m_hWnd);
                if (GetFocus() == m_hWnd) {
                    HWND next = GetNextDlgTabItem(parent, m_hWnd, FALSE);
                    SetFocus(next != nullptr && next != m_hWnd ? next : parent);
                }
            }
            break;
        case WM_LBUTTONDBLCLK:
            // A double click is a second single press.
            message = WM_LBUTTONDOWN;
            break;
        case BM_SETSTYLE: {
            const UINT type = static_cast<UINT>(wParam) & BS_TYPEMASK;
            // Only push types change the default flag; the new type is then forced back to owner
            // draw so the dialog manager's default-button switching cannot undo the skin.
            if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) isDefault_ = type == BS_DEFPUSHBUTTON;
            wParam = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
            break;
        }
        case BM_GETCHECK:
            // Answered here from checked_ without consulting the original button.
            return checkStyle_ && checked_ ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            SetCheck(wParam == BST_CHECKED);
            return 0;
        case WM_GETDLGCODE:
            // The dialog manager learns from isDefault_ whether this is the default button,
            // whatever the original button reported.
            return (Default(message, wParam, lParam) & ~(DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) |
                   (isDefault_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
        case WM_SYSCOLORCHANGE:
            OnSystemColoursChanged();
            // The message still goes on to Default after the colours are reloaded.
            break;
        case WM_ERASEBKGND:
            return 1;  // owner drawing covers every pixel
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

bool SkinButton::OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        // Returning true with TRUE marks the draw request as handled.
        result = TRUE;
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        // For example, a checked check box becomes unchecked, while a radio button stays or
        // becomes checked.
        SetFocus(m_hWnd);
        // A check box turns over; a radio button only turns on (its group's owner turns the others off).
        if (checkStyle_) SetCheck(radio_ || !checked_);
    }
    return false;  // the parent still hears about the click
}

bool SkinButton::CopyParentBackground(HDC dc, const RECT& rect) {
    HWND parent = GetParent(m_hWnd);
    if (parentCopy_ == nullptr) {
        // The rectangle starts at (0, 0), so this canvas is exactly the button's size.
        auto copy = std::make_unique<MemoryCanvas>(dc, rect.right, rect.bottom);
        if (!copy->Valid()) return false;
        RECT place = rect;
        // Mapping the two corner points gives the button's place in the parent's client
        // coordinates.
        MapWindowPoints(m_hWnd, parent, reinterpret_cast<POINT*>(&place), 2);
        // The parent paints its own background into the copy, as it would under the button.
        POINT oldOrigin;
        // For a button at (40, 20) in the parent, the parent's pixel (40, 20) lands at (0, 0) of
        // the copy.
        SetViewportOrgEx(copy->Dc(), -place.left, -place.top, &oldOrigin);
        SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(copy->Dc()), 0);
        SetViewportOrgEx(copy->Dc(), oldOrigin.x, oldOrigin.y, nullptr);
        // The copy is kept until DropCachedBackground, SetTransparent or a system colour change
        // clears it.
        parentCopy_ = std::move(copy);
    }
    return BitBlt(dc, 0, 0, rect.right, rect.bottom, parentCopy_->Dc(), 0, 0, SRCCOPY) != FALSE;
}

void SkinButton::DrawBackground(HDC dc, const RECT& rect, const ButtonLook& look, bool) {
    // If the copy or the blit fails, the plain background is drawn instead.
    if (transparent_ && CopyParentBackground(dc, rect)) return;
    RECT inner = rect;
    if (look.blackFrame) {
        FrameWith(dc, inner, RGB(0, 0, 0));
        // The black frame takes the outer pixel row and the fill covers only what is inside it.
        InflateRect(&inner, -1, -1);
    }
    Fill(dc, inner, Background(look.colours));
}

void SkinButton::DrawBorder(HDC dc, const RECT& rect, const ButtonLook& look) const {
    RECT edge = rect;
    // The border sits inside the black frame when there is one.
    if (look.blackFrame) InflateRect(&edge, -1, -1);
    switch (look.border) {
        case ButtonBorder::kShadowFrame:
            FrameWith(dc, edge, GetSysColor(COLOR_BTNSHADOW));
            break;
        case ButtonBorder::kSunken:
            Bevel(dc, edge, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
            break;
        case ButtonBorder::kRaisedEdge:
            DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
            break;
        case ButtonBorder::kThinRaised:
            Bevel(dc, edge, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
            break;
        case ButtonBorder::kNone:
            break;
    }
}

void SkinButton::DrawContent(HDC dc, const RECT& rect, const ButtonLook& look, bool disabled) {
    const std::wstring text = WindowText(m_hWnd);
    const Icon& icon = look.icon == ButtonIcon::kIn ? in_ : out_;
    const bool drawIcon = look.icon != ButtonIcon::kNone && icon.handle != nullptr;
    // With no icon, the size 0 x 0 lets the layout give all the space to the text.
    const ButtonLayout layout = LayOutButton({rect.left, rect.top, rect.right, rect.bottom}, drawIcon ? icon.width : 0,
                                             drawIcon ? icon.height : 0, !text.empty(), look.shiftContent);
    if (drawIcon)
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.handle), 0, layout.icon.left, layout.icon.top,
                   icon.width, icon.height, DST_ICON | (disabled ? DSS_DISABLED : DSS_NORMAL));
    if (text.empty()) return;

    SelectedObject font(dc, reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
    // The background is already drawn, so the text is drawn without filling behind it.
    SetBkMode(dc, TRANSPARENT);
    RECT area = ToRect(layout.text);
    RECT measured = area;
    // DT_CALCRECT only measures the wrapped height; for example, an area 40 high with 16 pixels of
    // text is moved down by 12 to centre it.
    DrawTextW(dc, text.c_str(), -1, &measured, DT_WORDBREAK | DT_CENTER | DT_CALCRECT);
    OffsetRect(&area, 0, (area.bottom - area.top - (measured.bottom - measured.top)) / 2);
    const UINT format = DT_WORDBREAK | DT_CENTER;
    // Disabled text is drawn twice, in highlight one pixel down and right and then in shadow,
    // which gives an engraved look.
    if (disabled) {
        RECT embossed = area;
        OffsetRect(&embossed, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextW(dc, text.c_str(), -1, &embossed, format);
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    } else {
        SetTextColor(dc, Foreground(look.colours));
    }
    DrawTextW(dc, text.c_str(), -1, &area, format);
}

void SkinButton::Draw(const DRAWITEMSTRUCT& item) {
    ButtonState state;
    state.flat = flat_;
    state.hovering = hovering_;
    state.selected = (item.itemState & ODS_SELECTED) != 0;
    state.focused = (item.itemState & ODS_FOCUS) != 0;
    state.disabled = (item.itemState & ODS_DISABLED) != 0;
    state.isDefault = isDefault_;
    state.checkStyle = checkStyle_;
    state.checked = checked_;
    state.borderOnHover = borderOnHover_;
    state.focusRectWhenFlat = focusRectWhenFlat_;
    // Whether each icon exists is passed in, so the look can choose which one to show.
    const ButtonLook look = ChooseButtonLook(state, in_.handle != nullptr, out_.handle != nullptr);

    // Drawn off screen first so that a repaint under the pointer does not flicker.
    const RECT rect{0, 0, item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top};
    MemoryCanvas canvas(item.hDC, rect.right, rect.bottom);
    if (!canvas.Valid()) return;
    // Later steps draw over earlier ones, so the background must come first and the mark last.
    DrawBackground(canvas.Dc(), rect, look, state.disabled);
    DrawBorder(canvas.Dc(), rect, look);
    DrawContent(canvas.Dc(), rect, look, state.disabled);
    if (look.focusRect) {
        RECT focus = rect;
        InflateRect(&focus, -kFocusInset, -kFocusInset);
        DrawFocusRect(canvas.Dc(), &focus);
    }
    // The accent bar is drawn over everything else at the left edge.
    if (marked_) Fill(canvas.Dc(), {0, 0, kMarkWidth, rect.bottom}, kAccent);
    BitBlt(item.hDC, item.rcItem.left, item.rcItem.top, rect.right, rect.bottom, canvas.Dc(), 0, 0, SRCCOPY);
}

}  // namespace pzui
