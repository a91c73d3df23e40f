// A dialog built from a dialog template resource of the resource module, run modally (with its own loop, so that a
// derived class sees a WM_QUIT that ends the loop) or created modeless. Notifications about attached controls are
// reflected to them first; data exchange binds controls to members.
#pragma once

#include <windows.h>

#include "data_exchange.h"
#include "wnd.h"

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT templateId, HWND parent = nullptr);
    // The window must be gone by now (DestroyWindow, or the end of DoModal): its derived object's
    // handlers no longer run. One still alive is destroyed and counted as a fault.
    ~CDialog() override;

    // Dialog objects of this process deleted while their window was alive.
    static int WindowsOutlivingObjects();

    // Creates the dialog, shows it and runs until EndDialog or WM_QUIT (which is posted again for the
    // outer loop). Returns the EndDialog result, or -1 when the dialog could not be created or on WM_QUIT.
    INT_PTR DoModal();
    void EndDialog(INT_PTR result);

    // Creates the dialog modeless (not shown unless the template says so); its messages are served by
    // whatever loop runs. The owner destroys the window (DestroyWindow) before it deletes the object.
    bool Create(HWND parent = nullptr);
    void DestroyWindow();

    // Moves data between the controls and the members (DoDataExchange); false when nothing was done.
    bool UpdateData(bool saveAndValidate = true);

    // Takes a queued message for this dialog or its controls before dispatch; the default does the
    // dialog keyboard handling (Tab, Enter, Esc).
    bool PreTranslateMessage(MSG& msg) override;

    // One step of a message loop that serves every dialog of the thread; false on WM_QUIT.
    static bool PumpMessage(MSG& msg);

  protected:
    virtual BOOL OnInitDialog();
    virtual void OnPaint();
    virtual void DoDataExchange(CDataExchange* dx);
    // Enter or the default button; the default takes the data and ends the dialog with IDOK.
    virtual void OnOK();
    // A close request; the default ends the dialog.
    virtual void OnCancel();
    // WM_COMMAND not taken by the control it came from; the default handles IDOK and IDCANCEL.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    // The modal loop has taken WM_QUIT from the queue.
    virtual void OnQuitMessage() {}
    // Any other message; return true when handled. For WM_CTLCOLOR* the result is the brush.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    // The window has been destroyed.
    virtual void OnDestroyed() {}

    HWND Parent() const { return parent_; }

  private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    HWND CreateFromTemplate(HWND parent);

    UINT templateId_;
    HWND parent_;
    bool modal_ = false;
    bool ended_ = false;
    INT_PTR result_ = -1;
};
