// A window object: wraps a window handle, and can take over a dialog's control by subclassing it so
// that the object sees the control's messages, and the parent hands notifications about the control
// back to it (reflection).
#pragma once

#include <windows.h>

class CWnd {
  public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    // Attaches the object to control `id` of `parent` (or to `window`); false when there is no such
    // control or the object is already attached.
    bool SubclassDlgItem(UINT id, HWND parent);
    bool SubclassWindow(HWND window);
    // Gives the window its own window procedure back.
    void UnsubclassWindow();

    // The object attached to a window, or null.
    static CWnd* FromHandle(HWND window);

    // The parent hands over a message about this control: WM_COMMAND and WM_NOTIFY notifications,
    // WM_DRAWITEM, WM_CTLCOLOR* and scroll messages. Return true when the parent should stop there,
    // with `result` as the answer.
    virtual bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // A queued message for this window or one of its children, before it is dispatched; return true
    // when it has been dealt with.
    virtual bool PreTranslateMessage(MSG& msg);

    // Offers a queued message to the objects of its window and of that window's parents, nearest first.
    static bool PreTranslateForWindows(MSG& msg);

  protected:
    // Messages of a subclassed window; the default passes them to the window's own procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);
    // The object has just been attached.
    virtual void OnSubclassed() {}

    // Links a window to this object without changing its procedure (dialogs), or unlinks it.
    void BindHandle(HWND window);
    void UnbindHandle();

    HWND m_hWnd = nullptr;

  private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC originalProc_ = nullptr;
};

// The control a parent's message is about, or null when the message is not about a control.
HWND ReflectionTarget(UINT message, WPARAM wParam, LPARAM lParam);
