/*
 * A child window of the trackbar that paints one strip frame during WM_ERASEBKGND. It switches
 * frames as the pointer enters, hovers, presses and leaves, using the thumb_frames rules with the
 * current down_ state. Once forwarding is on, each move, press and release goes on to the trackbar
 * in the trackbar's own client coordinates. Create must succeed before any message reaches code
 * that uses strip_.
 */
#include "slider_thumb.h"

#include "thumb_frames.h"

namespace pzui {
namespace {

// With CS_DBLCLKS a quick second click arrives as WM_LBUTTONDBLCLK, which WindowProc handles as a
// press.
const CWidgetWindow::WindowClass kThumbClass{L"PzSliderThumb", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                             static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))};
// Hover is reported after 1 ms, so the hover frame appears almost as soon as the pointer enters.
constexpr DWORD kHoverTimeMs = 1;

}  // namespace

bool SliderThumb::Create(HWND slider, std::unique_ptr<ImageStrip> strip) {
    if (m_hWnd != nullptr || strip == nullptr) return false;
    strip_ = std::move(strip);
    return CreateWidget(kThumbClass, slider, WS_CHILD | WS_VISIBLE,
                        {0, 0, strip_->FrameWidth(), strip_->FrameHeight()});
}

void SliderThumb::ShowFrame(int frame) {
    frame_ = frame;
    // Erase is TRUE because the frame is drawn in WM_ERASEBKGND, so only an erase repaints it.
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void SliderThumb::Forward(UINT message, WPARAM keys, LPARAM point) {
    if (!forward_) return;
    // The values are sign-extended through short, so points left of or above the thumb stay
    // negative.
    POINT p{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    HWND slider = GetParent(m_hWnd);
    MapWindowPoints(m_hWnd, slider, &p, 1);
    SendMessageW(slider, message, keys, MAKELPARAM(p.x, p.y));
}

void SliderThumb::OnButtonDown() {
    // The frame is chosen from down_ before toggle mode flips it.
    ShowFrame(ThumbFrameOnButtonDown(down_, strip_->FrameCount()));
    if (toggle_) down_ = !down_;
    if (commandOnDown_)
        SendMessageW(GetParent(m_hWnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()),
                     reinterpret_cast<LPARAM>(m_hWnd));
}

void SliderThumb::OnButtonUp() {
    if (!down_) ShowFrame(ThumbFrameOnButtonUp(strip_->FrameCount()));
    if (!commandOnDown_)
        SendMessageW(GetParent(m_hWnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()),
                     reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT SliderThumb::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            strip_->DrawFrame(reinterpret_cast<HDC>(wParam), frame_, 0, 0);
            return 1;
        case WM_MOUSEMOVE:
            if (!tracking_) {
                TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, m_hWnd, kHoverTimeMs};
                // Tracking is armed once per entry; WM_MOUSELEAVE clears tracking_, so the next
                // move arms it again.
                tracking_ = TrackMouseEvent(&track) != FALSE;
            }
            Forward(WM_MOUSEMOVE, wParam, lParam);
            return 0;
        case WM_MOUSEHOVER:
            ShowFrame(ThumbFrameOnHover(down_, strip_->FrameCount()));
            return 0;
        case WM_MOUSELEAVE:
            ShowFrame(ThumbFrameOnLeave(down_, strip_->FrameCount()));
            tracking_ = false;
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            OnButtonDown();
            // Double clicks reach the trackbar as plain presses.
            Forward(WM_LBUTTONDOWN, wParam, lParam);
            return 0;
        case WM_LBUTTONUP:
            OnButtonUp();
            Forward(WM_LBUTTONUP, wParam, lParam);
            return 0;
        default:
            return Default(message, wParam, lParam);
    }
}

}  // namespace pzui
