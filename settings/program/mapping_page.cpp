/*
 * Runs the page that maps the tablet to a display or to part of one. OnInitDialog reads the shared
 * settings record, builds the start state and display table, and starts a one-shot timer; that
 * timer's SetUpPicture loads the tablet bitmap and draws the first frame. Every choice follows the
 * same path: Record rereads the live record, a helper changes it together with start_.working,
 * CommitRecord writes the page's fields back, and Draw refreshes the displays and composes the
 * frame. Pen positions from the service only recompose the frame. Save asks for the settings file
 * to be written, and Cancel writes back what CancelMapping restores from the start state.
 */
#include "mapping_page.h"

#include "apply_captions.h"
#include "area_pick_overlay.h"
#include "artwork_ids.h"
#include "attached_displays.h"
#include "mapping_drawing.h"
#include "mapping_page_ids.h"
#include "mapping_page_texts.h"
#include "object_names.h"
#include "part_of_monitor.h"
#include "problem_message.h"
#include "resource_module.h"
#include "settings_save_request.h"
#include "test_area_context.h"
#include "wide_text.h"

namespace pzui {
namespace {

// The first drawing waits until the page has been placed and shown; every paint is followed by a new
// drawing of the frame, whose display pictures show the screen as it now is.
constexpr UINT_PTR kStartTimer = 100;
// Delay before SetUpPicture, in milliseconds.
constexpr UINT kStartMs = 150;
constexpr UINT_PTR kRedrawTimer = 200;
// The redraw after a paint comes almost at once, in a new timer tick.
constexpr UINT kRedrawMs = 5;
// The frame's edge and the space of its (empty) title stay the group box's own.
constexpr int kFrameEdge = 2;
constexpr int kFrameTitle = 8;

RECT PlaceInParent(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    // The RECT's two corners are mapped together from screen coordinates to the parent's client
    // coordinates.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace

MappingPage::MappingPage(const PageContext& context)
    : SkinDialog(IDD_MAPPING_PAGE, context.mainWindow), context_(context), language_(SystemInterfaceLanguage()) {}

MappingPage::~MappingPage() = default;

std::unique_ptr<SubPage> MappingPage::Open(const PageContext& context) {
    auto page = std::make_unique<MappingPage>(context);
    // If the window cannot be created, the page is freed and the caller gets null.
    if (!page->Create(context.mainWindow)) return nullptr;
    return page;
}

void MappingPage::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_DISPLAY_LIST, displayList_);
    DDX_Control(dx, IDC_MANUAL_SETTING, manual_);
    DDX_Control(dx, IDC_AUTO_SETTING, auto_);
    DDX_Control(dx, IDC_ALL_TABLET, allTablet_);
    DDX_Radio(dx, IDC_SELECT_MONITOR, radio_);
}

// ---- The settings record ----

pz::SettingsRecord* MappingPage::Record() {
    // hasRecord_ is refreshed on each call, so a CommitRecord after a failed Record writes
    // nothing.
    hasRecord_ = context_.settings.IsOpen();
    if (!hasRecord_) return nullptr;
    // Each call rereads the whole record, which drops any change in record_ that was not
    // committed; callers change it and then commit.
    record_ = context_.settings.ReadRecord();
    return &record_;
}

void MappingPage::CommitRecord() {
    if (!hasRecord_) return;
    pz::SettingsBlockView& view = context_.settings;
    using R = pz::SettingsRecord;
    // Only these fields are written back, each on its own; the block's other fields are not
    // written here.
    view.Write(&R::PositionWindow, record_.PositionWindow);
    view.Write(&R::ManualAreaWindow, record_.ManualAreaWindow);
    view.Write(&R::Mapping, record_.Mapping);
    for (uint16_t R::*field : {&R::AreaLeft, &R::AreaTop, &R::AreaRight, &R::AreaBottom})
        view.Write(field, record_.*field);
    for (int16_t R::*field : {&R::ScreenLeft, &R::ScreenTop, &R::ScreenRight, &R::ScreenBottom, &R::DesktopLeft,
                              &R::DesktopTop, &R::DesktopRight, &R::DesktopBottom})
        view.Write(field, record_.*field);
}

// ---- Start ----

BOOL MappingPage::OnInitDialog() {
    // StartPage receives null when the settings block is not open.
    start_ = StartPage(Record());
    CommitRecord();
    // An areaMode of 1 selects the second radio button, and any other value selects the first.
    radio_ = start_.areaMode == 1 ? 1 : 0;
    SkinDialog::OnInitDialog();
    SetBackground(IDB_BACK_PAGE);
    // The table must exist before ShowDisplayList, which sizes and selects the list from it.
    table_ = CurrentDisplayTable();
    ShowDisplayList();
    const std::pair<SkinButton*, std::pair<UINT, UINT>> buttons[] = {{&manual_, {IDI_MANUAL_IN, IDI_MANUAL_OUT}},
                                                                     {&auto_, {IDI_AUTO_IN, IDI_AUTO_OUT}},
                                                                     {&allTablet_, {IDI_WHOLE_IN, IDI_WHOLE_OUT}}};
    for (const auto& [button, icons] : buttons) {
        button->SetIcon(icons.first, icons.second);
        button->SetTransparent(false);
        button->DropCachedBackground();
    }
    ApplyCaptions(m_hWnd, kMappingPageCaptions, kMappingPageCaptionCount, language_);
    SetTimer(m_hWnd, kStartTimer, kStartMs, nullptr);
    return TRUE;
}

void MappingPage::SetUpPicture() {
    HWND picture = GetDlgItem(m_hWnd, IDC_TABLET_PICTURE);
    // The place is read before the control is hidden; Draw and Compose treat an empty pictureRect_
    // as "not set up yet".
    pictureRect_ = PlaceInParent(picture);
    // The page draws the tablet itself, over the frame; the control only holds its place.
    ShowWindow(picture, SW_HIDE);
    // The bitmap is loaded at the picture's size, so DrawTablet copies it pixel for pixel.
    tabletBitmap_.Reset(static_cast<HBITMAP>(LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDB_TABLET),
                                                        IMAGE_BITMAP, pictureRect_.right - pictureRect_.left,
                                                        pictureRect_.bottom - pictureRect_.top, LR_DEFAULTCOLOR)));
    Draw();
    ShowScale();
    const PixelSize size = ResolutionAtStart(table_, start_.working);
    ShowResolution(size.width, size.height, true);
}

// ---- Drawing ----

TabletArea MappingPage::WorkingArea() const {
    const pz::MappingSettings& w = start_.working;
    return {w.TabletAreaX1, w.TabletAreaY1, w.TabletAreaX2, w.TabletAreaY2};
}

int MappingPage::Selection() const {
    const int selection = displayList_.GetCurSel();
    // With no selection (CB_ERR), the first display is used.
    return selection < 0 ? 0 : selection;
}

void MappingPage::Draw() {
    // Until SetUpPicture has measured the picture, nothing is drawn.
    if (pictureRect_.right <= pictureRect_.left) return;
    // The table is rebuilt on every draw, so an attached or removed display shows at the next
    // redraw, and the desktop is recorded into the live record.
    table_ = CurrentDisplayTable();
    RecordDesktop(table_, start_.working, Record());
    CommitRecord();
    ShowDisplayList();
    Compose();
}

void MappingPage::Compose() {
    if (pictureRect_.right <= pictureRect_.left) return;
    const TabletPicture geometry(pictureRect_.right - pictureRect_.left, pictureRect_.bottom - pictureRect_.top);
    MappingScene scene{};
    scene.table = &table_;
    // When the record is open, the screen area comes from the live block; otherwise it comes from
    // the start state.
    const int32_t* screenArea = hasRecord_ ? record_.Mapping.ScreenArea : start_.working.ScreenArea;
    scene.layout = LayoutSchematic(table_, {Selection(), radio_, screenArea});
    scene.picture = pictureRect_;
    scene.tablet = tabletBitmap_.Get();
    scene.areaInPicture = geometry.AreaBox(WorkingArea());
    scene.areaInPage = InPage(scene.areaInPicture, {pictureRect_.left, pictureRect_.top});
    scene.mark = mark_;
    scene.markCentre = markCentre_;

    // Composed off screen over the page's own background, then shown at once inside the frame's edges.
    RECT frame = PlaceInParent(GetDlgItem(m_hWnd, IDC_MAPPING_FRAME));
    // For example, a frame at (10, 20)-(410, 320) becomes (12, 30)-(408, 318) after these two
    // steps, which is 396 by 288.
    InflateRect(&frame, -kFrameEdge, -kFrameEdge);
    frame.top += kFrameTitle;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    WindowDC page(m_hWnd);
    MemoryCanvas canvas(page.Get(), width, height);
    if (!canvas.Valid()) return;
    // The canvas is only as big as the frame, so the moved origin lets the background and scene be
    // drawn in page coordinates.
    SetViewportOrgEx(canvas.Dc(), -frame.left, -frame.top, nullptr);
    // The page's own background is painted into the canvas first, so that the scene lies over what
    // a normal paint shows.
    SendMessageW(m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()), 0);
    DrawMappingScene(canvas.Dc(), scene);
    // Source coordinates are logical, so with the moved origin, frame.left and frame.top pick the
    // canvas from its corner.
    BitBlt(page.Get(), frame.left, frame.top, width, height, canvas.Dc(), frame.left, frame.top, SRCCOPY);
}

void MappingPage::ShowDisplayList() {
    const std::vector<std::string> items = DisplayListItems(language_, table_.Count());
    // The list is rebuilt only when the number of items changes; otherwise only the selection is
    // set again on each redraw.
    if (displayList_.GetCount() != static_cast<int>(items.size())) {
        displayList_.ResetContent();
        for (const std::string& item : items) displayList_.AddString(Wide(item.c_str()).c_str());
    }
    // The stored monitor is passed through ValidSelection with the current table before it is
    // selected.
    displayList_.SetCurSel(ValidSelection(table_, start_.working.SelectedMonitor));
}

void MappingPage::ShowResolution(int width, int height, bool atPageStart) {
    SetCaption(m_hWnd, IDC_RESOLUTION_LABEL, ResolutionLabel(language_, width, height, atPageStart).c_str());
}

TabletInches MappingPage::Inches() const {
    // {0, 0} when the settings block is not open.
    if (!context_.settings.IsOpen()) return {0, 0};
    pz::TabletProperties tablet{};
    tablet.WidthInches = context_.settings.Read(&pz::TabletProperties::WidthInches);
    tablet.HeightInches = context_.settings.Read(&pz::TabletProperties::HeightInches);
    return InchesOf(tablet);
}

void MappingPage::ShowScale() {
    const ScaleRatio scale = AreaScale(WorkingArea(), Inches());
    SetCaption(m_hWnd, IDC_SCALE_LABEL, ScaleLabel(language_, scale.width, scale.height).c_str());
}

void MappingPage::OnPaint() {
    SkinDialog::OnPaint();
    // Each paint starts the redraw timer, so the frame is drawn again after the dialog's own paint
    // has covered it.
    SetTimer(m_hWnd, kRedrawTimer, kRedrawMs, nullptr);
}

// ---- Choices ----

void MappingPage::OnSelectionChange() {
    // Reads the radio buttons into radio_ before the display is selected.
    UpdateData(true);
    const int selection = Selection();
    SelectDisplay(table_, selection, radio_, start_.working, Record());
    CommitRecord();
    Draw();
    const PixelSize size = TargetSize(table_, selection);
    ShowResolution(size.width, size.height, false);
}

void MappingPage::TakePen() {
    // Posted, so the main window handles it after this handler returns.
    PostMessageW(context_.mainWindow, pz::kMsgMappingToMainTakePen, 0, 1);
}

void MappingPage::StopPicking() {
    // A window value of 0 announces that no window is picking.
    if (Record() != nullptr) AnnouncePickingWindow(record_, 0);
    CommitRecord();
}

void MappingPage::OnAreaButton(AreaButton which) {
    SkinButton& clicked = which == AreaButton::kAutoSetting ? auto_ : allTablet_;
    SkinButton& other = which == AreaButton::kAutoSetting ? allTablet_ : auto_;
    UpdateData(true);
    const bool nowChecked = clicked.GetCheck();
    // Checking one button unchecks the other area buttons. When radio_ is 1, the clicked button is
    // unchecked as well, although AreaOfButton still receives nowChecked as true.
    if (nowChecked) {
        if (which == AreaButton::kAllTablet) TakePen();
        manual_.SetCheck(false);
        other.SetCheck(false);
        if (radio_ == 1) clicked.SetCheck(false);
    }
    const PixelSize display = TargetSize(table_, Selection());
    const std::optional<TabletArea> area =
        AreaOfButton(which, nowChecked, radio_, Inches(), display.width, display.height);
    // No area means nothing is stored; picking still stops and the scale label is shown again.
    if (area) {
        StoreArea(*area, start_.working, Record());
        CommitRecord();
        // A new area clears the pen mark.
        mark_ = PenMark::kNone;
        Draw();
    }
    StopPicking();
    ShowScale();
}

void MappingPage::OnManualSetting() {
    if (!manual_.GetCheck()) {
        StopPicking();
        return;
    }
    TakePen();
    auto_.SetCheck(false);
    allTablet_.SetCheck(false);
    // The manual pick starts from the current working area.
    pick_ = ManualAreaPick(WorkingArea());
    // The page's window handle, cut to 32 bits, is put in the record as the picking window;
    // StopPicking replaces it with 0.
    if (Record() != nullptr) AnnouncePickingWindow(record_, static_cast<uint32_t>(reinterpret_cast<uintptr_t>(m_hWnd)));
    CommitRecord();
}

void MappingPage::OnPartOfMonitor() {
    UpdateData(true);
    const int selection = Selection();
    const int row = PartRow(table_, selection);
    // A negative row ends the click with nothing changed.
    if (row < 0) return;
    const Box& display = table_.Row(row).desktop;
    AreaPickOverlay overlay({display.left, display.top, display.right, display.bottom}, m_hWnd);
    overlay.DoModal();
    // If no part is taken, radio_ goes back to the first button and the dialog shows that; the
    // record is not committed, and the next Record call rereads it.
    if (!TakePickedPart(table_, selection, overlay.Points(), start_.working, Record())) {
        radio_ = 0;
        UpdateData(false);
        return;
    }
    CommitRecord();
    Draw();
}

void MappingPage::OnRawPosition(WPARAM wParam, LPARAM lParam) {
    const TabletPicture geometry(pictureRect_.right - pictureRect_.left, pictureRect_.bottom - pictureRect_.top);
    if (!geometry.HasSize()) return;
    // The position comes in the two 16-bit halves of lParam, and the low word of wParam goes to
    // the pick.
    const int x = LOWORD(lParam);
    const int y = HIWORD(lParam);
    const PickStep step = pick_.OnPosition(LOWORD(wParam), x, y);
    // The area is stored on every report, so the live record follows the pick as it moves.
    StoreArea(pick_.Area(), start_.working, Record());
    CommitRecord();
    mark_ = step.mark;
    markCentre_ = geometry.At(x, y);
    // The pen reports many times a second: the displays found at the last drawing stand.
    Compose();
    // The scale label changes only when the pick step says so.
    if (step.scaleDue) ShowScale();
}

// ---- Save and Cancel ----

void MappingPage::Save() {
    // The main window is asked to take the pen before the mapping is saved.
    TakePen();
    UpdateData(true);
    SaveMapping(table_, Selection(), radio_, start_.working, Record());
    CommitRecord();
    // The choice is in the live block either way; a save that did not reach the file is said, so that
    // the user can save again from the main window instead of losing it at the next start.
    Problem problem = Problem::kSaveNoAnswer;
    // problem starts as kSaveNoAnswer, and SaveProblem decides from the request's result whether a
    // message is shown and which one.
    if (SaveProblem(pz::RequestSettingsSave(), problem)) ShowProblem(context_.mainWindow, language_, problem);
    // The page closes after saving, whatever the outcome of the save request.
    DestroyWindow();
}

void MappingPage::Cancel() {
    CancelMapping(start_, Record());
    // Cancel writes the whole restored record at once, unlike the field-by-field writes of
    // CommitRecord.
    if (hasRecord_) context_.settings.WriteRecord(record_);
    DestroyWindow();
}

// ---- Messages ----

bool MappingPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // A change in the display list is handled before the button checks below.
    if (id == IDC_DISPLAY_LIST && code == CBN_SELCHANGE) {
        OnSelectionChange();
        return true;
    }
    if (code != BN_CLICKED) return SkinDialog::OnCommand(wParam, lParam);
    switch (id) {
        // Clicking the first radio button selects the display again, just as a list change does.
        case IDC_SELECT_MONITOR:
            OnSelectionChange();
            return true;
        case IDC_PART_OF_MONITOR:
            OnPartOfMonitor();
            return true;
        case IDC_AUTO_SETTING:
            OnAreaButton(AreaButton::kAutoSetting);
            return true;
        case IDC_ALL_TABLET:
            OnAreaButton(AreaButton::kAllTablet);
            return true;
        case IDC_MANUAL_SETTING:
            OnManualSetting();
            return true;
        default:
            return SkinDialog::OnCommand(wParam, lParam);
    }
}

bool MappingPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
        case WM_TIMER:
            // Other timers go on to the base dialog.
            if (wParam != kStartTimer && wParam != kRedrawTimer) break;
            // Both timers are one-shot: each is killed on its first tick.
            KillTimer(m_hWnd, wParam);
            if (wParam == kStartTimer) SetUpPicture();
            if (wParam == kRedrawTimer) Draw();
            return true;
        case pz::kMsgServiceToMappingPenPosition:
            OnRawPosition(wParam, lParam);
            return true;
        case WM_ACTIVATE:
            // Losing activation hands the pen over through TestAreaContext; the message still
            // reaches the base dialog.
            if (LOWORD(wParam) == WA_INACTIVE) TestAreaContext::Handover(PenHandover::kGive);
            break;
        case WM_DESTROY:
            // Killing both timers stops a pending tick from drawing into a window that is being
            // destroyed.
            KillTimer(m_hWnd, kStartTimer);
            KillTimer(m_hWnd, kRedrawTimer);
            break;
        default:
            break;
    }
    return SkinDialog::OnMessage(message, wParam, lParam, result);
}

}  // namespace pzui
