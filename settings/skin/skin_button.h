// An owner-drawn push button, also used as a check box: flat by default, with hover tracking, a thin
// raised or sunken border by state, an optional pair of icons, state colours and an optional
// transparent background taken from the parent.
#pragma once

#include <windows.h>

#include <memory>

#include "button_look.h"
#include "controls.h"
#include "scoped_gdi.h"

namespace pzui {

class SkinButton : public CButton {
  public:
    SkinButton();
    ~SkinButton() override;

    // Icons from the resource module: `inIcon` under the pointer, pressed or checked; `outIcon`
    // (0 for none) otherwise.
    void SetIcon(UINT inIcon, UINT outIcon = 0);
    void SetCheck(bool checked);
    bool GetCheck() const { return checked_; }
    bool IsCheckStyle() const { return checkStyle_; }
    // Draw over the parent's own background; the background is taken again at the next drawing.
    void SetTransparent(bool repaint = true);
    // Forgets the parent background taken so far (the parent's picture has changed).
    void DropCachedBackground();
    void SetFlat(bool flat) { flat_ = flat; }
    // A navigation button of the page now shown: an accent bar along its left edge.
    void SetMarked(bool marked);

    bool OnReflectedMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSubclassed() override;
    // The button's background; a shaded button draws its picture instead.
    virtual void DrawBackground(HDC dc, const RECT& rect, const ButtonLook& look, bool disabled);
    virtual void OnSystemColoursChanged();

    bool Hovering() const { return hovering_; }
    COLORREF Background(ButtonColours which) const;
    COLORREF Foreground(ButtonColours which) const;

  private:
    struct Icon {
        HICON handle = nullptr;
        int width = 0;
        int height = 0;
    };

    void Draw(const DRAWITEMSTRUCT& item);
    void DrawBorder(HDC dc, const RECT& rect, const ButtonLook& look) const;
    void DrawContent(HDC dc, const RECT& rect, const ButtonLook& look, bool disabled);
    bool CopyParentBackground(HDC dc, const RECT& rect);
    void TrackHover();
    void EndHover();
    void LoadSystemColours();
    static Icon LoadIcon(HINSTANCE module, UINT id);
    static void FreeIcon(Icon& icon);

    bool flat_ = true;
    bool hovering_ = false;
    bool isDefault_ = false;
    bool checkStyle_ = false;
    bool radio_ = false;
    bool marked_ = false;
    bool checked_ = false;
    bool borderOnHover_ = true;
    bool focusRectWhenFlat_ = false;
    bool trackWhenInactive_ = true;
    COLORREF background_[3] = {};  // in, focus, out
    COLORREF foreground_[3] = {};
    Icon in_;
    Icon out_;
    bool transparent_ = false;
    std::unique_ptr<MemoryCanvas> parentCopy_;  // the parent's background under the button
};

}  // namespace pzui
