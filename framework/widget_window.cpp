/*
 * Creates self-drawn windows and routes their messages to the object that owns each one.
 * CreateWidget passes the object as the creation parameter. WidgetProc binds it at WM_NCCREATE,
 * forwards every later message to its WindowProc, and unbinds it at WM_NCDESTROY.
 */
#include "widget_window.h"

#include "resource_module.h"

CWidgetWindow::~CWidgetWindow() {
    DestroyWidget();
}

void CWidgetWindow::DestroyWidget() {
    HWND window = m_hWnd;
    if (window == nullptr) return;
    // Unbound first: the messages of the destruction then find no half-destroyed object.
    UnbindHandle();
    ::DestroyWindow(window);
}

bool CWidgetWindow::CreateWidget(const WindowClass& windowClass, HWND parent, DWORD style, const RECT& place) {
    // An object holds one window at a time; it can make another only after DestroyWidget or
    // WM_NCDESTROY has cleared m_hWnd.
    if (m_hWnd != nullptr) return false;
    HINSTANCE module = AfxGetResourceHandle();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = windowClass.style;
    wc.lpfnWndProc = &CWidgetWindow::WidgetProc;
    wc.hInstance = module;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    wc.hbrBackground = windowClass.background;
    wc.lpszClassName = windowClass.name;
    RegisterClassExW(&wc);

    // `this` travels in lpCreateParams and is read back at WM_NCCREATE. The RECT becomes a size:
    // left 10 and right 110 give a width of 100.
    HWND window = CreateWindowExW(0, windowClass.name, L"", style, place.left, place.top, place.right - place.left,
                                  place.bottom - place.top, parent, nullptr, module, this);
    if (window == nullptr) return false;
    UpdateWindow(window);
    return true;
}

LRESULT CALLBACK CWidgetWindow::WidgetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* widget = static_cast<CWidgetWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (widget != nullptr) widget->BindHandle(window);
    }
    CWnd* widget = FromHandle(window);
    if (widget == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // WM_NCDESTROY is a window's last message, so unbinding there leaves the object without a
    // handle and lets a later CreateWidget succeed.
    if (message != WM_NCDESTROY) return static_cast<CWidgetWindow*>(widget)->WindowProc(message, wParam, lParam);
    static_cast<CWidgetWindow*>(widget)->UnbindHandle();
    return DefWindowProcW(window, message, wParam, lParam);
}
