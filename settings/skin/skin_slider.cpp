/*
 * Paints a trackbar from two channel pictures and moves a separate thumb window over it, leaving
 * position, keys and dragging to the standard trackbar through Default. ReadyToPaint holds back
 * the custom painting until the thumb and both channel pictures exist, and ThumbPlacement and
 * PlaceTooltip rely on that because they use thumb_. Mouse messages are relayed to the tooltip
 * before the switch sees them. The tooltip text is rewritten after keys, TBM_SETPOS, mouse moves
 * and releases.
 */
#include "skin_slider.h"

#include <commctrl.h>

#include <cwchar>

#include "resource_module.h"
#include "scoped_gdi.h"
#include "slider_layout.h"
#include "tool_info.h"

namespace pzui {
namespace {

// Passed with TTDT_AUTOMATIC, so the tooltip's other delays are derived from these 100 ms.
constexpr int kTooltipDelayMs = 100;

Box ToBox(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}
RECT ToRect(const Box& b) {
    return {b.left, b.top, b.right, b.bottom};
}

}  // namespace

SkinSlider::~SkinSlider() {
    DestroyTooltip();
}

bool SkinSlider::Vertical() const {
    return (GetWindowLongW(m_hWnd, GWL_STYLE) & TBS_VERT) != 0;
}

bool SkinSlider::ReadyToPaint() const {
    return thumb_ != nullptr && filled_.Loaded() && empty_.Loaded();
}

void SkinSlider::SetThumb(UINT bitmapId, int frameWidth, int frameHeight) {
    // Only the first successful call takes effect. With no window or a bitmap id of 0 the slider
    // has no thumb, so WM_PAINT keeps going to the standard drawing.
    if (thumb_ != nullptr || bitmapId == 0 || m_hWnd == nullptr) return;
    auto strip = std::make_unique<ImageStrip>();
    if (!strip->Load(bitmapId, frameWidth, frameHeight)) return;
    // The channel is never drawn over the thumb, whichever device context draws it.
    SetWindowLongW(m_hWnd, GWL_STYLE, GetWindowLongW(m_hWnd, GWL_STYLE) | WS_CLIPCHILDREN);
    thumb_ = std::make_unique<SliderThumb>();
    if (!thumb_->Create(m_hWnd, std::move(strip))) {
        thumb_.reset();
        return;
    }
    // From here the thumb sends its mouse messages, mapped into slider coordinates, to the
    // trackbar, which then does the dragging.
    thumb_->SetForwardToParent(true);
}

void SkinSlider::AddTooltip() {
    if (thumb_ == nullptr || tooltip_ != nullptr) return;
    tooltip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, AfxGetResourceHandle(), nullptr);
    AddTool(m_hWnd, false);
    AddTool(thumb_->GetSafeHwnd(), true);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOMATIC, kTooltipDelayMs);
    UpdateTooltipText();
}

void SkinSlider::AddTool(HWND tool, bool subclass) {
    TTTOOLINFOW info = ToolInfo(m_hWnd, reinterpret_cast<UINT_PTR>(tool));
    info.uFlags = TTF_IDISHWND | (subclass ? TTF_SUBCLASS : 0);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void SkinSlider::UpdateTooltipText() {
    if (tooltip_ == nullptr || thumb_ == nullptr) return;
    // 16 characters hold any int: "-2147483648" takes 11 plus the terminator.
    wchar_t text[16];
    swprintf(text, 16, L"%d", GetPos());
    const HWND tools[] = {m_hWnd, thumb_->GetSafeHwnd()};
    for (HWND tool : tools) {
        TTTOOLINFOW info = ToolInfo(m_hWnd, reinterpret_cast<UINT_PTR>(tool));
        info.lpszText = text;
        SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

// Example: a thumb at screen left 100 and 20 pixels wide, with a tooltip of 40 x 18, gives x = 100
// + (20 - 40) / 2 = 90 and y = thumb top - 18 - 2.
void SkinSlider::PlaceTooltip() const {
    RECT thumb;
    RECT tip;
    GetWindowRect(thumb_->GetSafeHwnd(), &thumb);
    GetWindowRect(tooltip_, &tip);
    const Spot corner = TooltipCorner(ToBox(thumb), tip.right - tip.left, tip.bottom - tip.top);
    SetWindowPos(tooltip_, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SkinSlider::DestroyTooltip() {
    // Setting the handle to null lets both WM_DESTROY and the destructor call this.
    if (tooltip_ != nullptr) DestroyWindow(tooltip_);
    tooltip_ = nullptr;
}

void SkinSlider::SetChannel(UINT emptyBitmapId, UINT filledBitmapId) {
    empty_.Load(emptyBitmapId);
    filled_.Load(filledBitmapId);
    if (filled_.Loaded())
        SetWindowPos(m_hWnd, nullptr, 0, 0, filled_.Width(), filled_.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // There is no erase because WM_ERASEBKGND is swallowed; the two channel parts together cover
    // the client area.
    InvalidateRect(m_hWnd, nullptr, FALSE);
}

RECT SkinSlider::ThumbPlacement() const {
    return ToRect(
        PlaceThumb(ToBox(GetThumbRect()), thumb_->Strip().FrameWidth(), thumb_->Strip().FrameHeight(), Vertical()));
}

void SkinSlider::DrawChannel(HDC dc, const RECT& thumb, bool endAtNearEdge) const {
    RECT client;
    GetClientRect(m_hWnd, &client);
    const ChannelSplit split = SplitChannel(ToBox(client), ToBox(thumb), Vertical(), endAtNearEdge);
    filled_.DrawPart(dc, ToRect(split.filled));
    empty_.DrawPart(dc, ToRect(split.empty));
}

void SkinSlider::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    const RECT thumb = ThumbPlacement();
    DrawChannel(dc, thumb, false);
    EndPaint(m_hWnd, &paint);
    // The thumb window moves after EndPaint, to the same rectangle the channel was split at.
    SetWindowPos(thumb_->GetSafeHwnd(), nullptr, thumb.left, thumb.top, thumb.right - thumb.left,
                 thumb.bottom - thumb.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SkinSlider::RelayToTooltip(UINT message, WPARAM wParam, LPARAM lParam) {
    if (tooltip_ == nullptr) return;
    // Moves the thumb passes on are the thumb tool's; the tooltip has seen them there already, and
    // seeing them again as the slider's would make it take the pointer for leaving the thumb.
    POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    RECT thumb;
    GetWindowRect(thumb_->GetSafeHwnd(), &thumb);
    // The thumb's screen rectangle is converted to slider client coordinates, the space lParam
    // uses, before the hit test.
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&thumb), 2);
    if (PtInRect(&thumb, point)) return;
    // The relayed MSG needs the screen position in pt and a time, and the window message itself
    // carries neither.
    MSG msg{m_hWnd, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    GetCursorPos(&msg.pt);
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

LRESULT SkinSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
        RelayToTooltip(message, wParam, lParam);
    switch (message) {
        case WM_PAINT:
            if (!ReadyToPaint()) break;
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // Nothing is erased, because the channel pictures paint the whole client area.
            return 1;
        case WM_MOUSEMOVE:
            if (ReadyToPaint()) {
                WindowDC dc(m_hWnd);
                // This draws at once through a window device context instead of waiting for
                // WM_PAINT.
                DrawChannel(dc.Get(), ThumbPlacement(), true);
                UpdateTooltipText();
            }
            break;
        case WM_LBUTTONUP:
            // Forces an immediate WM_PAINT before Default handles the release, so the filled part
            // again ends at the thumb's far edge.
            InvalidateRect(m_hWnd, nullptr, FALSE);
            UpdateWindow(m_hWnd);
            if (ReadyToPaint()) UpdateTooltipText();
            break;
        case WM_MOUSEWHEEL:
            // The wheel is not passed to Default, so it never moves the position.
            return 0;
        case WM_KEYDOWN: {
            // Default runs first, so the tooltip shows the position after the key.
            const LRESULT result = Default(message, wParam, lParam);
            UpdateTooltipText();
            return result;
        }
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code == TTN_SHOW && ReadyToPaint()) {
                PlaceTooltip();
                // TRUE tells the tooltip it is already placed, so it keeps the position
                // PlaceTooltip gave it.
                return TRUE;
            }
            break;
        case TBM_SETPOS: {
            const LRESULT result = Default(message, wParam, lParam);
            UpdateTooltipText();
            return result;
        }
        case WM_DESTROY:
            DestroyTooltip();
            break;
        default:
            break;
    }
    return Default(message, wParam, lParam);
}

}  // namespace pzui
