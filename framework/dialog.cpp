/*
 * Runs dialogs built from templates of the resource module: DialogProc binds the CDialog passed at
 * creation to its window on WM_INITDIALOG, routes later messages through Dispatch (control
 * reflection, then the virtual handlers and OnMessage), and unbinds on WM_NCDESTROY. DoModal
 * disables the parent and runs its own loop until EndDialog sets ended_, then destroys the window;
 * Create leaves the window to whatever loop runs.
 */
#include "dialog.h"

#include "resource_module.h"

namespace {

// Process-wide, raised only by the destructor and read through WindowsOutlivingObjects.
int g_windowsOutlivingObjects = 0;

// Messages whose answer is the return value of the dialog procedure itself, not DWLP_MSGRESULT.
bool AnswersDirectly(UINT message) {
    // The range spans every WM_CTLCOLOR* message, whose brush is the procedure's return value.
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_INITDIALOG ||
           message == WM_QUERYDRAGICON || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM;
}

}  // namespace

CDialog::CDialog(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog() {
    if (m_hWnd == nullptr) return;
    // The derived part is already gone, so the WM_NCDESTROY this causes reaches only CDialog's own
    // OnDestroyed.
    ++g_windowsOutlivingObjects;
    OutputDebugStringW(L"A dialog object was deleted while its window was alive\n");
    DestroyWindow();
}

int CDialog::WindowsOutlivingObjects() {
    return g_windowsOutlivingObjects;
}

HWND CDialog::CreateFromTemplate(HWND parent) {
    return CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(templateId_), parent, DialogProc,
                              reinterpret_cast<LPARAM>(this));
}

INT_PTR CDialog::DoModal() {
    modal_ = true;
    ended_ = false;
    result_ = -1;
    // ended_ and result_ are reset before creation because OnInitDialog may call EndDialog; a
    // failed creation leaves the parent enabled.
    if (CreateFromTemplate(parent_) == nullptr) return -1;
    if (parent_ != nullptr) EnableWindow(parent_, FALSE);
    // A dialog that ended during its initialisation is never shown.
    if (!ended_) ShowWindow(m_hWnd, SW_SHOWNORMAL);

    MSG msg;
    while (!ended_) {
        if (!PumpMessage(msg)) {
            OnQuitMessage();
            // The quit is posted again with its exit code so the outer loop ends too; result_
            // stays -1 unless EndDialog ran first.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
    }
    // The parent is enabled again before the window goes, so activation can return to it.
    if (parent_ != nullptr) EnableWindow(parent_, TRUE);
    DestroyWindow();
    modal_ = false;
    return result_;
}

void CDialog::EndDialog(INT_PTR result) {
    result_ = result;
    // Only flags are set; the window lives on until DoModal's loop sees ended_.
    ended_ = true;
}

bool CDialog::Create(HWND parent) {
    if (m_hWnd != nullptr) return false;
    parent_ = parent;
    modal_ = false;
    return CreateFromTemplate(parent) != nullptr;
}

void CDialog::DestroyWindow() {
    if (m_hWnd != nullptr) ::DestroyWindow(m_hWnd);
}

bool CDialog::UpdateData(bool saveAndValidate) {
    if (m_hWnd == nullptr) return false;
    CDataExchange dx(m_hWnd, saveAndValidate);
    DoDataExchange(&dx);
    return true;
}

bool CDialog::PreTranslateMessage(MSG& msg) {
    return m_hWnd != nullptr && IsDialogMessageW(m_hWnd, &msg);
}

bool CDialog::PumpMessage(MSG& msg) {
    if (GetMessageW(&msg, nullptr, 0, 0) <= 0) return false;
    if (!PreTranslateForWindows(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(false);
    return TRUE;
}

void CDialog::OnPaint() {
    PAINTSTRUCT paint;
    // Begin and end validate the update region, so WM_PAINT does not repeat.
    BeginPaint(m_hWnd, &paint);
    EndPaint(m_hWnd, &paint);
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM) {
    switch (LOWORD(wParam)) {
        case IDOK:
            OnOK();
            return true;
        case IDCANCEL:
            OnCancel();
            return true;
        default:
            return false;
    }
}

bool CDialog::OnMessage(UINT, WPARAM, LPARAM, INT_PTR&) {
    return false;
}

INT_PTR CDialog::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    // An attached control object gets the message first; the dialog never reflects to itself.
    if (CWnd* control = FromHandle(ReflectionTarget(message, wParam, lParam)); control != nullptr && control != this) {
        LRESULT reflected = 0;
        if (control->OnReflectedMessage(message, wParam, lParam, reflected)) return reflected;
    }
    switch (message) {
        case WM_PAINT:
            OnPaint();
            return 0;
        case WM_CLOSE:
            OnCancel();
            return 0;
        case WM_COMMAND:
            if (OnCommand(wParam, lParam)) return 0;
            break;
        default:
            break;
    }
    INT_PTR result = 0;
    // WM_COMMAND that OnCommand did not take also ends up here.
    handled = OnMessage(message, wParam, lParam, result);
    return result;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // lParam is the `this` passed to CreateDialogParamW.
        auto* dialog = reinterpret_cast<CDialog*>(lParam);
        dialog->BindHandle(window);
        return dialog->OnInitDialog();
    }
    auto* dialog = static_cast<CDialog*>(FromHandle(window));
    // Messages sent before WM_INITDIALOG find no object and get FALSE, the default handling.
    if (dialog == nullptr || dialog->m_hWnd != window) return FALSE;
    if (message == WM_NCDESTROY) {
        dialog->UnbindHandle();
        dialog->OnDestroyed();
        return FALSE;
    }
    bool handled = false;
    const INT_PTR result = dialog->Dispatch(message, wParam, lParam, handled);
    if (!handled) return FALSE;
    if (AnswersDirectly(message)) return result;
    // Other messages carry their answer in DWLP_MSGRESULT; TRUE says the message was handled.
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}
