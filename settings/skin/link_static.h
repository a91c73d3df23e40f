// A static text that behaves like a web link: link colours, an underline under the pointer, a hand
// cursor, a tooltip with its target, and a click that opens the target with the shell and reports a
// failure in a message box.
#pragma once

#include <windows.h>

#include <string>

#include "controls.h"
#include "link_look.h"

namespace pzui {

class LinkStatic : public CStatic {
  public:
    LinkStatic() = default;
    ~LinkStatic() override;

    // The web address or file the link opens; once attached, the control is fitted to its text and the
    // tooltip shows the new target.
    void SetTarget(const std::wstring& target);
    const std::wstring& Target() const { return target_; }
    // kUnderlineWhileOver, kUnderlineAlways, or any other value for never.
    void SetUnderline(int mode);

    bool Visited() const { return visited_; }
    HWND Tooltip() const { return tooltip_; }
    HCURSOR Cursor() const { return cursor_; }

  protected:
    void OnSubclassed() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool PreTranslateMessage(MSG& msg) override;

  private:
    void MakeFonts();
    void FitToText();
    void LoadHandCursor();
    void CreateTooltip();
    void ShowFont();
    // Repaints the dialog's background under the link and the link over it: the text is drawn
    // transparently, so an underline or colour taken away would otherwise stay on the screen.
    void Repaint(int extraBottom = 0);
    void OnMouseMove();
    void OnHoverTick();
    void OnClick();
    void ReleaseResources();

    std::wstring target_;
    HFONT underlinedFont_ = nullptr;
    HFONT normalFont_ = nullptr;
    HCURSOR cursor_ = nullptr;
    bool ownsCursor_ = false;
    bool pointerOver_ = false;
    bool visited_ = false;
    int underline_ = kUnderlineWhileOver;
    bool adjustSize_ = true;
    HWND tooltip_ = nullptr;
};

}  // namespace pzui
