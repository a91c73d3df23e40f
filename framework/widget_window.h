// The one idiom of the windows a program draws itself (the curve widget, the tilt indicator, the slider
// thumb): an object that creates its window of a class of its own. The object is bound to the window at
// WM_NCCREATE, before any other message reaches it, and sees every message through WindowProc; the
// standard controls of a template join the same way by subclassing (CWnd::SubclassDlgItem).
#pragma once

#include <windows.h>

#include "wnd.h"

class CWidgetWindow : public CWnd {
  public:
    // A window still alive when the object goes is destroyed without the derived object's handlers.
    ~CWidgetWindow() override;

    struct WindowClass {
        const wchar_t* name;
        UINT style;
        HBRUSH background;
    };

    // Registers `windowClass` in the resource module (again on every call; a repeated registration simply
    // fails) with the arrow cursor, then creates the window, shows it unless `style` lacks WS_VISIBLE and
    // the caller shows it, and updates it. False when it could not be made or the object has a window.
    bool CreateWidget(const WindowClass& windowClass, HWND parent, DWORD style, const RECT& place);

    void DestroyWidget();

  private:
    static LRESULT CALLBACK WidgetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
