// The widget gallery's main window: every skinned control and widget of the settings program on one
// skinned dialog, laid out like the pages that use them.
#pragma once

#include "gallery_ids.h"
#include "link_static.h"
#include "pressure_curve_widget.h"
#include "shade_button.h"
#include "skin_button.h"
#include "skin_dialog.h"
#include "skin_slider.h"
#include "tilt_indicator.h"

namespace gallery {

class WidgetGallery : public pzui::SkinDialog {
  public:
    WidgetGallery() : SkinDialog(IDD_WIDGET_GALLERY) {}

    HWND Curve() const { return curve_.GetSafeHwnd(); }
    HWND Tilt() const { return tilt_.GetSafeHwnd(); }
    pzui::SkinSlider& PressureSlider() { return pressure_; }
    pzui::SkinButton& PenButton() { return navigation_[0]; }
    pzui::SkinButton& PlainButton() { return plain_; }
    pzui::ShadeButton& DefaultButton() { return default_; }
    pzui::LinkStatic& HelpLink() { return help_; }
    int Clicks(int id) const;
    // Closing the window (Esc, Cancel, the caption's close box) ends the thread's message loop.
    void QuitOnClose() { quitOnClose_ = true; }

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnOK() override {}
    void OnCancel() override;

    // The picture static loaded from its template is not freed by the control.
    void OnDestroyed() override;

  private:
    void SetUpSkin();
    void SetUpSliders();
    void ApplyLanguage();
    void ShowLevel(int level);

    pzui::SkinButton navigation_[6];
    pzui::ShadeButton default_;
    pzui::ShadeButton clear_;
    pzui::SkinButton plain_;
    pzui::SkinSlider pressure_;
    pzui::SkinSlider doubleClick_;
    pzui::LinkStatic help_;
    pzui::PressureCurve curve_;
    pzui::TiltIndicator tilt_;
    int clicks_[2] = {};  // Pen Setting, Plain
    bool quitOnClose_ = false;
    HBITMAP picture_ = nullptr;
};

}  // namespace gallery
