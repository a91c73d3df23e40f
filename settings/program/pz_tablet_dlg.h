// The settings program's main window: navigation on the left, the pen page in the content area, and the
// other pages laid over it while they are open. Every pen setting is written into the tablet service's
// settings block the moment it changes; Save asks the service to store the block.
#pragma once

#include <windows.h>

#include <array>
#include <iterator>
#include <memory>

#include "controls.h"
#include "page_navigation.h"
#include "pen_test_area.h"
#include "records.h"
#include "shade_button.h"
#include "skin_button.h"
#include "skin_dialog.h"
#include "skin_slider.h"
#include "sub_page.h"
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
    void CloseSettingsBlock();
    void ApplySkin();
    void SetUpPenPage();
    void SetCaptions();
    void SetText(int id, const char* utf8);

    // Navigation and the pages laid over the content area.
    void Navigate(pzui::NavButton button);
    void ShowPage(pzui::Page page);
    void ClosePage(pzui::Page page);
    void PlaceOpenPages();
    void Finish(bool save);
    std::unique_ptr<pzui::SubPage>& PageSlot(pzui::Page page);
    pzui::TabletFacts Tablet() const;

    // Pen page.
    void OnPressureReleased();
    void OnPressureDefault();
    void ShowPressureLevel(int level);
    void OnClickSpeedReleased();
    void OnTrayIconOption();
    void OnRightKeyOption();
    void OnClickPictureDoubleClick(POINT point);
    void OnLeftButtonDown(POINT point);
    void OnMouseMove(UINT keys, POINT point);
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

    std::array<std::unique_ptr<pzui::SubPage>, std::size(pzui::kAllPages)> pages_;

    HICON icon_ = nullptr;
    HWND curve_ = nullptr;
    pzui::TestAreaContext wintab_;
    pzui::PenTestArea testArea_;
    HWND clickPicture_ = nullptr;
    HWND sensitivityLabel_ = nullptr;
    bool nextClickPictureOn_ = true;

    pz::ControlPanelBlock* block_ = nullptr;
    pz::SettingsRecord* record_ = nullptr;
};
