/*
 * Keeps one process-wide map from window handles to their objects and routes messages through it.
 * SubclassWindow binds an object and swaps in SubclassProc, which forwards messages to WindowProc
 * until WM_NCDESTROY puts the original procedure back. BindHandle alone serves windows whose
 * procedure already belongs to the framework. PreTranslateForWindows walks from a queued message's
 * window up through its parents, and ReflectionTarget names the control that a parent's message
 * concerns.
 */
#include "wnd.h"

#include <commctrl.h>

#include <unordered_map>

namespace {

// Which object each window belongs to, kept in the process: every message looks it up, and a window
// property would make each look-up a round trip to the window server under Wine.
class HandleMap {
  public:
    // The critical section guards the map against windows bound from any thread. It is never
    // deleted, because the map lives as long as the process.
    HandleMap() { InitializeCriticalSection(&lock_); }

    CWnd* Find(HWND window) {
        EnterCriticalSection(&lock_);
        const auto found = objects_.find(window);
        CWnd* object = found != objects_.end() ? found->second : nullptr;
        LeaveCriticalSection(&lock_);
        return object;
    }
    void Set(HWND window, CWnd* object) {
        EnterCriticalSection(&lock_);
        objects_[window] = object;
        LeaveCriticalSection(&lock_);
    }
    void Remove(HWND window) {
        EnterCriticalSection(&lock_);
        objects_.erase(window);
        LeaveCriticalSection(&lock_);
    }

  private:
    CRITICAL_SECTION lock_;
    std::unordered_map<HWND, CWnd*> objects_;
};

// Never destroyed: window objects with static storage unbind themselves at the very end.
HandleMap& Handles() {
    static HandleMap* map = new HandleMap;
    return *map;
}

}  // namespace

CWnd::~CWnd() {
    UnsubclassWindow();
    UnbindHandle();
}

bool CWnd::SubclassDlgItem(UINT id, HWND parent) {
    return SubclassWindow(GetDlgItem(parent, static_cast<int>(id)));
}

bool CWnd::SubclassWindow(HWND window) {
    // Refuses a missing window, an object that is already attached, and a window that another
    // object holds, so no window ends up with two objects.
    if (window == nullptr || m_hWnd != nullptr || FromHandle(window) != nullptr) return false;
    // The object is bound before the procedure is swapped, so the first message SubclassProc
    // receives already finds it.
    BindHandle(window);
    originalProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::SubclassProc)));
    OnSubclassed();
    return true;
}

void CWnd::UnsubclassWindow() {
    // Does nothing for an object that was only bound and not subclassed; such a handle stays
    // bound.
    if (m_hWnd == nullptr || originalProc_ == nullptr) return;
    SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(originalProc_));
    originalProc_ = nullptr;
    UnbindHandle();
}

CWnd* CWnd::FromHandle(HWND window) {
    return window != nullptr ? Handles().Find(window) : nullptr;
}

void CWnd::BindHandle(HWND window) {
    m_hWnd = window;
    Handles().Set(window, this);
}

void CWnd::UnbindHandle() {
    // The entry is removed only while it still names this object, so an object whose window was
    // rebound to another never erases the newer binding.
    if (m_hWnd != nullptr && FromHandle(m_hWnd) == this) Handles().Remove(m_hWnd);
    m_hWnd = nullptr;
}

bool CWnd::OnReflectedMessage(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

bool CWnd::PreTranslateMessage(MSG&) {
    return false;
}

bool CWnd::PreTranslateForWindows(MSG& msg) {
    for (HWND window = msg.hwnd; window != nullptr; window = GetParent(window)) {
        CWnd* object = FromHandle(window);
        if (object != nullptr && object->PreTranslateMessage(msg)) return true;
        // The walk stops at the first window without WS_CHILD, which is the top-level window, so a
        // message is never offered to that window's owner.
        if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0) break;
    }
    return false;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT CWnd::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    if (originalProc_ == nullptr) return DefWindowProcW(m_hWnd, message, wParam, lParam);
    return CallWindowProcW(originalProc_, m_hWnd, message, wParam, lParam);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = FromHandle(window);
    if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message != WM_NCDESTROY) return object->WindowProc(message, wParam, lParam);
    // The window is going: give it back its procedure before the last message, then forget it.
    WNDPROC original = object->originalProc_;
    object->UnsubclassWindow();
    return CallWindowProcW(original, window, message, wParam, lParam);
}

HWND ReflectionTarget(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            return reinterpret_cast<HWND>(lParam);
        case WM_NOTIFY:
            return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        case WM_DRAWITEM:
            // wParam is the control ID; 0 means a menu item is being drawn, and a menu item has no
            // control window.
            return wParam != 0 ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        // For scroll messages lParam is the scroll bar control, or null for a window's own scroll
        // bars.
        case WM_HSCROLL:
        case WM_VSCROLL:
            return reinterpret_cast<HWND>(lParam);
        default:
            return nullptr;
    }
}
