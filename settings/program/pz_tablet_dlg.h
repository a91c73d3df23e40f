// The settings program's main window: navigation on the left, the pen page in the content area, and the
// other pages laid over it while they are open. Every pen setting is written into the tablet service's
// settings block the moment it changes; Save asks the service to store the block.
#pragma once

#include <windows.h>

#include <memory>

#include "controls.h"
#include "open_pages.h"
#include "page_navigation.h"
#include "pen_test_area.h"
#include "pressure_curve_widget.h"
#include "settings_block_view.h"
#include "shade_button.h"
#include "skin_button.h"
#include "skin_dialog.h"
#include "skin_slider.h"
#include "test_area_context.h"
#include "ui_language.h"

class CPzTabletApp;

class CPzTabletDlg : public pzui::SkinDialog {
  public:
    explicit CPzTabletDlg(CPzTabletApp& app);
    ~CPzTabletDlg() override;

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnPaint() override;

  private:
    bool OpenSettingsBlock();
    void ApplySkin();
    void SetUpPenPage();
    void SetCaptions();
    // The slider tooltips and the Wintab context with its place in the overlap order, after the first paint.
    void FinishStart();
    template <typename Field>
    void WriteSetting(Field pz::SettingsRecord::*field, int value) {
        settings_->Write(field, static_cast<Field>(value));
    }

    // Navigation and the pages laid over the content area.
    void Navigate(pzui::NavButton button);
    void ShowPage(pzui::Page page);
    void ClosePage(pzui::Page page);
    void MarkNavigation(pzui::NavButton button);
    void PlaceOpenPages();
    void Finish(bool save);
    // The settings program's own Wintab context on top and given the pen.
    void TakePen();
    pzui::TabletFacts Tablet() const;
    pzui::PageContext Context();

    // Pen page.
    void OnPressureChanged();
    void OnPressureDefault();
    void ShowPressureLevel(int level);
    void OnClickSpeedChanged();
    void OnSliderChangeEnded(int sliderId);
    void OnTrayIconOption();
    void OnRightKeyOption();
    void OnClickPictureDoubleClick(POINT point);
    void OnLeftButtonDown(POINT point);
    void OnMouseMove(UINT keys, POINT point);
    void FollowTabletProperties();
    HWND ChildAt(POINT point) const;
    void DropNavigationBackgrounds();

    CPzTabletApp& app_;
    pzui::UiLanguage language_;

    pzui::ShadeButton clear_;
    pzui::ShadeButton default_;
    pzui::SkinButton navMapping_;
    pzui::SkinButton navKeys_;
    pzui::SkinButton navPen_;
    pzui::SkinButton navAbout_;
    pzui::SkinButton save_;
    pzui::SkinButton cancel_;
    CButton showTrayIcon_;
    CButton disableRightKey_;
    pzui::SkinSlider pressure_;
    pzui::SkinSlider clickSpeed_;

    std::unique_ptr<pz::SettingsBlockView> settings_;
    pzui::OpenPages pages_;

    HICON icon_ = nullptr;
    pzui::PressureCurve curve_;
    pzui::TestAreaContext wintab_;
    pzui::PenTestArea testArea_;
    HWND clickPicture_ = nullptr;
    bool nextClickPictureOn_ = true;
    // The system's double-click time when the program started; Cancel puts it back.
    unsigned startDoubleClickMs_ = 0;
};
