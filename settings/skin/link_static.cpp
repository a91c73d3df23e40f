/*
 * Turns a subclassed static into a link. OnSubclassed settles the target and the text, builds
 * plain and underlined copies of the control's font, fits the control to its text, loads a hand
 * cursor and adds a tooltip. Mouse moves mark the pointer as over the link and start a timer whose
 * ticks notice it leaving; each change swaps the font and repaints. Reflected messages colour the
 * text and catch clicks, which open the target and mark it visited.
 */
#include "link_static.h"

#include <commctrl.h>

#include "hyperlink_open.h"
#include "open_hyperlink.h"
#include "resource_module.h"
#include "scoped_gdi.h"
#include "tool_info.h"
#include "wide_text.h"

namespace pzui {
namespace {

constexpr UINT_PTR kHoverTimer = 100;
constexpr UINT kHoverTimerMs = 100;
constexpr UINT_PTR kToolId = 1;
// The hand of the Windows help program, which older systems have instead of a system hand cursor.
constexpr WORD kHelpProgramHandCursor = 106;
// The underline of the link's font may reach below the control's rectangle.
constexpr int kUnderlineReach = 10;

Box ToBox(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

TextAnchor HorizontalAnchor(LONG style) {
    switch (style & SS_TYPEMASK) {
        case SS_CENTER:
            return TextAnchor::kCentre;
        case SS_RIGHT:
            return TextAnchor::kRight;
        default:
            return TextAnchor::kLeft;
    }
}

}  // namespace

LinkStatic::~LinkStatic() {
    ReleaseResources();
}

void LinkStatic::ReleaseResources() {
    // WM_DESTROY already clears tooltip_, so a destroyed window is not destroyed again here.
    if (tooltip_ != nullptr) DestroyWindow(tooltip_);
    tooltip_ = nullptr;
    for (HFONT* font : {&underlinedFont_, &normalFont_}) {
        if (*font != nullptr) DeleteObject(*font);
        *font = nullptr;
    }
    // Only a cursor copied by LoadHandCursor is destroyed; the system hand is shared.
    if (ownsCursor_ && cursor_ != nullptr) DestroyCursor(cursor_);
    cursor_ = nullptr;
    ownsCursor_ = false;
}

void LinkStatic::OnSubclassed() {
    // SS_NOTIFY makes the static send STN_CLICKED, which OnReflectedMessage turns into OnClick.
    SetWindowLongW(m_hWnd, GWL_STYLE, GetWindowLongW(m_hWnd, GWL_STYLE) | SS_NOTIFY);
    if (target_.empty())
        target_ = WindowText(m_hWnd);
    else if (WindowText(m_hWnd).empty())
        SetWindowTextW(m_hWnd, target_.c_str());
    // Fonts come first, because FitToText measures with the underlined font and ShowFont needs
    // both fonts.
    MakeFonts();
    if (adjustSize_) FitToText();
    if (cursor_ == nullptr) LoadHandCursor();
    ShowFont();
    CreateTooltip();
}

void LinkStatic::MakeFonts() {
    // Falls back to the default GUI font and then the variable ANSI font. If none can be read, no
    // fonts are made and the control keeps its own.
    auto font = reinterpret_cast<HFONT>(SendMessageW(m_hWnd, WM_GETFONT, 0, 0));
    if (font == nullptr) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (font == nullptr) font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    LOGFONTW look{};
    if (font == nullptr || GetObjectW(font, sizeof look, &look) == 0) return;
    normalFont_ = CreateFontIndirectW(&look);
    look.lfUnderline = TRUE;
    underlinedFont_ = CreateFontIndirectW(&look);
}

void LinkStatic::FitToText() {
    if (underlinedFont_ == nullptr) return;
    const std::wstring text = WindowText(m_hWnd);
    SIZE extent{};
    {
        WindowDC dc(m_hWnd);
        SelectedObject selected(dc.Get(), underlinedFont_);
        GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &extent);
    }
    RECT place;
    GetWindowRect(m_hWnd, &place);
    HWND parent = GetParent(m_hWnd);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    const LONG style = GetWindowLongW(m_hWnd, GWL_STYLE);
    const Box fitted =
        FitLinkToText(ToBox(place), extent.cx, extent.cy, HorizontalAnchor(style), (style & SS_CENTERIMAGE) != 0);
    SetWindowPos(m_hWnd, nullptr, fitted.left, fitted.top, fitted.Width(), fitted.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void LinkStatic::LoadHandCursor() {
    wchar_t windows[MAX_PATH] = L"";
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring helpProgram = std::wstring(windows) + L"\\winhlp32.exe";
    // The library is loaded as data only, to borrow its cursor resource; the copy outlives
    // FreeLibrary.
    if (HMODULE help = LoadLibraryExW(helpProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE); help != nullptr) {
        if (HCURSOR hand = LoadCursorW(help, MAKEINTRESOURCEW(kHelpProgramHandCursor)); hand != nullptr) {
            cursor_ = CopyCursor(hand);
            ownsCursor_ = cursor_ != nullptr;
        }
        FreeLibrary(help);
    }
    // A shared system cursor: never destroyed.
    if (cursor_ == nullptr) cursor_ = LoadCursorA(nullptr, IDC_HAND);
}

void LinkStatic::CreateTooltip() {
    tooltip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, AfxGetResourceHandle(), nullptr);
    if (tooltip_ == nullptr) return;
    // The tool covers the client area, and its text is the target.
    TTTOOLINFOW tool = ToolInfo(m_hWnd, kToolId);
    GetClientRect(m_hWnd, &tool.rect);
    tool.lpszText = target_.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void LinkStatic::SetTarget(const std::wstring& target) {
    target_ = target;
    if (m_hWnd == nullptr) return;
    if (adjustSize_) FitToText();
    if (tooltip_ == nullptr) return;
    TTTOOLINFOW tool = ToolInfo(m_hWnd, kToolId);
    GetClientRect(m_hWnd, &tool.rect);
    SendMessageW(tooltip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = target_.data();
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void LinkStatic::SetUnderline(int mode) {
    if (mode == underline_) return;
    underline_ = mode;
    if (m_hWnd == nullptr) return;
    ShowFont();
    // The extra reach clears an underline drawn below the control when it goes away.
    Repaint(kUnderlineReach);
}

void LinkStatic::ShowFont() {
    HFONT font = LinkUnderlined(underline_, pointerOver_) ? underlinedFont_ : normalFont_;
    if (font != nullptr) SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void LinkStatic::Repaint(int extraBottom) {
    HWND parent = GetParent(m_hWnd);
    RECT place;
    GetWindowRect(m_hWnd, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    place.bottom += extraBottom;
    InvalidateRect(parent, &place, TRUE);
    InvalidateRect(m_hWnd, nullptr, TRUE);
}

void LinkStatic::OnMouseMove() {
    // Only the first move after the pointer enters acts; later moves wait for the timer to notice
    // the leaving.
    if (pointerOver_) return;
    pointerOver_ = true;
    ShowFont();
    Repaint();
    // Leaving is found by polling the pointer every 100 ms in OnHoverTick.
    SetTimer(m_hWnd, kHoverTimer, kHoverTimerMs, nullptr);
}

void LinkStatic::OnHoverTick() {
    POINT pointer;
    GetCursorPos(&pointer);
    ScreenToClient(m_hWnd, &pointer);
    RECT client;
    GetClientRect(m_hWnd, &client);
    if (PtInRect(&client, pointer)) return;
    pointerOver_ = false;
    KillTimer(m_hWnd, kHoverTimer);
    ShowFont();
    Repaint(kUnderlineReach);
}

void LinkStatic::OnClick() {
    // Cleared so that the repaint uses the visited colour instead of the hover colour.
    pointerOver_ = false;
    const int opened = OpenHyperlink(target_, SW_SHOW);
    // A result above 32 is success, as with ShellExecute; lower values name the error shown in the
    // message box.
    if (opened > 32) {
        visited_ = true;
        Repaint();
        return;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxW(GetParent(m_hWnd), Wide(HyperlinkErrorText(opened).c_str()).c_str(), nullptr,
                MB_ICONEXCLAMATION | MB_OK);
}

bool LinkStatic::PreTranslateMessage(MSG& msg) {
    // Mouse messages for the link are passed to the tooltip so that it knows when to show; the
    // message still goes on as usual.
    if (tooltip_ != nullptr && msg.hwnd == m_hWnd)
        SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    return false;
}

bool LinkStatic::OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_CTLCOLORSTATIC) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, LinkTextColour(pointerOver_, visited_));
        // Transparent text on a null brush lets the dialog background show through, which is why
        // Repaint also invalidates the parent.
        SetBkMode(dc, TRANSPARENT);
        result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
        return true;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
        OnClick();
        result = 0;
        return true;
    }
    return CStatic::OnReflectedMessage(message, wParam, lParam, result);
}

LRESULT LinkStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove();
            break;
        case WM_TIMER:
            if (wParam == kHoverTimer) {
                OnHoverTick();
                return 0;
            }
            break;
        case WM_SETCURSOR:
            if (cursor_ == nullptr) break;
            SetCursor(cursor_);
            return TRUE;
        case WM_DESTROY:
            // The timer and the tooltip go with the window; the fonts stay until the destructor.
            KillTimer(m_hWnd, kHoverTimer);
            if (tooltip_ != nullptr) DestroyWindow(tooltip_);
            tooltip_ = nullptr;
            break;
        default:
            break;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

}  // namespace pzui
