// The base of every window of the settings program that has a picture background: it paints a bitmap
// resource, repeated to fill the window, and lets static texts, check boxes and radio buttons draw
// transparently over it.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <vector>

#include "dialog.h"

namespace pzui {

class SkinDialog : public CDialog {
  public:
    explicit SkinDialog(UINT templateId, HWND parent = nullptr);
    ~SkinDialog() override;

    // Loads bitmap resource `bitmapId` (0 removes the picture) and repaints the whole window.
    void SetBackground(UINT bitmapId);
    SIZE BackgroundSize() const { return {width_, height_}; }

    // The static controls of this dialog that colour themselves (the help and web links) and keep
    // their own background; sliders always do.
    void KeepOwnColours(std::initializer_list<int> controlIds);
    bool KeepsOwnColours(HWND control) const;

  protected:
    // Derived dialogs pass the messages they do not handle on to this one.
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

  private:
    bool PaintBackground(HDC dc);
    bool ColourControl(UINT message, HDC dc, HWND control, INT_PTR& brush);

    HBITMAP background_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    HBRUSH hollowBrush_;
    std::vector<int> ownColourIds_;
};

}  // namespace pzui
