// The mapping page: onto which display, or which part of one, the tablet maps, and which part of the
// tablet is active. Every choice is written into the tablet service's settings block at once, so the pen
// follows it while the page is open; Save has the service store it, Cancel puts back what the page found.
#pragma once

#include <windows.h>

#include <memory>

#include "controls.h"
#include "display_table.h"
#include "manual_area_pick.h"
#include "mapping_choice.h"
#include "mapping_schematic.h"
#include "scoped_gdi.h"
#include "skin_button.h"
#include "skin_dialog.h"
#include "sub_page.h"
#include "tablet_area.h"
#include "tablet_picture.h"
#include "ui_language.h"

namespace pzui {

class MappingPage : public SkinDialog, public SubPage {
  public:
    explicit MappingPage(const PageContext& context);
    ~MappingPage() override;

    // The page made and shown; null when its window could not be created.
    static std::unique_ptr<SubPage> Open(const PageContext& context);

    HWND Window() const override { return GetSafeHwnd(); }
    void Save() override;
    void Cancel() override;

  protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPaint() override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnOK() override {}
    void OnCancel() override {}

  private:
    // The settings record: a fresh copy to work on, and the page's own fields of it written back.
    pz::SettingsRecord* Record();
    void CommitRecord();

    void SetUpPicture();
    // The displays found again and the frame drawn; Compose draws it from the displays last found.
    void Draw();
    void Compose();
    void ShowDisplayList();
    void ShowResolution(int width, int height, bool atPageStart);
    void ShowScale();
    TabletInches Inches() const;
    TabletArea WorkingArea() const;
    int Selection() const;

    void OnSelectionChange();
    void OnAreaButton(AreaButton which);
    void OnManualSetting();
    void OnPartOfMonitor();
    void OnRawPosition(WPARAM wParam, LPARAM lParam);
    void StopPicking();
    void TakePen();

    PageContext context_;
    UiLanguage language_;
    CComboBox displayList_;
    SkinButton manual_;
    SkinButton auto_;
    SkinButton allTablet_;
    int radio_ = 0;  // 0 "Select Monitor", 1 "Part of Monitor"

    pz::SettingsRecord record_{};
    bool hasRecord_ = false;
    PageStart start_{};
    DisplayTable table_;

    RECT pictureRect_{};  // the tablet picture in page client pixels
    GdiObject<HBITMAP> tabletBitmap_;
    ManualAreaPick pick_{WholeTablet()};
    PenMark mark_ = PenMark::kNone;
    Spot markCentre_;
};

}  // namespace pzui
