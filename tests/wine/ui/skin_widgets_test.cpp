// The skinned controls and widgets as a user meets them: drawn pixels, real pointer input, tooltips,
// system colour changes, and no GDI or USER objects left behind.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>

#include "curve_points.h"
#include "gallery_fixture.h"
#include "gui_objects.h"
#include "pressure_curve_widget.h"
#include "tilt_hand.h"
#include "tilt_indicator.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The accent colour looked for in icons and in the filled channel. IsAccent accepts colours within
// 40 of it, as uikit::Close measures.
const COLORREF kAccent = RGB(0x1F, 0x8A, 0x8A);
// The slider's empty-channel colour, probed before and after a drag.
const COLORREF kEmptyChannel = RGB(0xD5, 0xDA, 0xE1);

// Counts as button text when every channel is below 40, so RGB(30,30,30) passes and RGB(40,0,0)
// does not.
bool IsBlack(COLORREF c) {
    return GetRValue(c) < 40 && GetGValue(c) < 40 && GetBValue(c) < 40;
}
bool IsAccent(COLORREF c) {
    return uikit::Close(c, kAccent, 40);
}

RECT ClientBox(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    return rect;
}

// Samples every 30th curve point from 10 to 190, seven points in all, and checks the curve colour
// near each one. Points whose y lies past the capture's height are skipped.
void ExpectOnCurve(const uikit::Capture& picture, int level) {
    const pzui::CurvePoints points = pzui::CurveForLevel(level);
    for (int i = 10; i < 200; i += 30) {
        const pzui::CurvePoint p = points[i];
        if (p.y >= picture.height) continue;  // clipped below the frame
        EXPECT_TRUE(picture.Near(p.x, p.y, pzui::kCurveColour, 10, 1))
            << "level " << level << " point " << i << " at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(GalleryTest, CurveWidgetDrawsTheCurveOfEachLevelInMagenta) {
    HWND curve = windows_->widgets.Curve();
    Raise(Widgets());
    // Two levels in turn on one widget, so the second check also shows that the first picture was
    // replaced.
    for (int level : {0, 150}) {
        SendMessageW(curve, pzui::kCurveSetLevel, level, 0);
        uikit::Pump(50);
        ExpectOnCurve(uikit::CaptureClient(curve), level);
    }
    // The level-0 curve is gone: its middle lies far above the level-150 curve.
    const pzui::CurvePoint old = pzui::CurveForLevel(0)[100];
    EXPECT_FALSE(uikit::CaptureClient(curve).Near(old.x, old.y, pzui::kCurveColour, 10, 1));
}

TEST_F(GalleryTest, CurveWidgetShowsTheDiagonalAtLevelOneHundredAfterAnotherLevel) {
    HWND curve = windows_->widgets.Curve();
    Raise(Widgets());
    // Level 0 is set first, so a picture left over from the starting level cannot pass for the
    // diagonal.
    SendMessageW(curve, pzui::kCurveSetLevel, 0, 0);
    SendMessageW(curve, pzui::kCurveSetLevel, 100, 0);
    uikit::Pump(50);
    const uikit::Capture picture = uikit::CaptureClient(curve);
    // At level 100 the curve is y = 200 - x. For example, i = 20 expects (20, 180), and then i =
    // 60, 100, 140 and 180 follow.
    for (int i = 20; i < 200; i += 40) EXPECT_TRUE(picture.Near(i, 200 - i, pzui::kCurveColour, 10, 1)) << i;
    const pzui::CurvePoint old = pzui::CurveForLevel(0)[100];
    EXPECT_FALSE(picture.Near(old.x, old.y, pzui::kCurveColour, 10, 1));
}

TEST_F(GalleryTest, TiltHandIsDrawnWhereTheMathsSays) {
    HWND tilt = windows_->widgets.Tilt();
    Raise(Widgets());
    // Before any hand is set, the box from (22,18) to (40,23) holds no black.
    EXPECT_EQ(uikit::CaptureClient(tilt).Count(RGB(0, 0, 0), 40, {22, 18, 40, 23}), 0) << "no hand before a packet";
    const struct {
        double angle;
        double length;
    } hands[] = {{kPi / 2, 120}, {0, 60}, {5 * kPi / 4, 90}};
    for (const auto& hand : hands) {
        pzui::SetTiltHand(tilt, hand.angle, hand.length);
        uikit::Pump(50);
        const uikit::Capture picture = uikit::CaptureClient(tilt);
        const pzui::HandEnd end = pzui::TiltHandEnd(hand.angle, hand.length);
        // Walks from (20,20) to the hand's end in as many steps as the longer axis. For example,
        // an end at (80,20) gives 60 steps and checks x = 21 to 79 at y = 20.
        const int steps = std::max(std::abs(end.x - 20), std::abs(end.y - 20));
        for (int s = 1; s < steps; ++s) {
            const int x = 20 + (end.x - 20) * s / steps;
            const int y = 20 + (end.y - 20) * s / steps;
            EXPECT_TRUE(picture.Near(x, y, RGB(0, 0, 0), 40, 1)) << "angle " << hand.angle << " at " << x << "," << y;
        }
    }
}

TEST_F(GalleryTest, FlatButtonRaisesItsBorderUnderThePointerAndShiftsWhenPressed) {
    pzui::SkinButton& button = windows_->widgets.PenButton();
    HWND window = button.GetSafeHwnd();
    Raise(Widgets());
    const RECT box = ClientBox(window);
    // The client width and height. The border checks read the middle of each edge.
    const int w = box.right, h = box.bottom;
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);

    uikit::Capture resting = uikit::CaptureClient(window);
    EXPECT_FALSE(uikit::Close(resting.At(w / 2, 0), highlight, 4)) << "no border away from the pointer";

    uikit::MovePointer(uikit::ScreenCentre(window));
    // The hover picture is waited for: PumpUntil retries until the top edge turns to the highlight
    // colour.
    ASSERT_TRUE(
        uikit::PumpUntil([&] { return uikit::Close(uikit::CaptureClient(window).At(w / 2, 0), highlight, 4); }));
    const uikit::Capture hover = uikit::CaptureClient(window);
    // Raised border: highlight on the left and top, shadow on the bottom and right.
    EXPECT_TRUE(uikit::Close(hover.At(0, h / 2), highlight, 4));
    EXPECT_TRUE(uikit::Close(hover.At(w / 2, h - 1), shadow, 4));
    EXPECT_TRUE(uikit::Close(hover.At(w - 1, h / 2), shadow, 4));
    // The two-pixel inset keeps the border out of the icon search.
    const RECT inner{2, 2, w - 2, h - 2};
    const RECT icon = hover.BoundingBox(IsAccent, inner);
    ASSERT_GT(icon.right, icon.left) << "the icon is drawn";
    // The text is searched for only right of the icon, two pixels on, so no icon pixels enter its
    // box.
    const RECT textArea{icon.right + 2, 2, w - 2, h - 2};
    const RECT text = hover.BoundingBox(IsBlack, textArea);
    ASSERT_GT(text.right, text.left) << "the text is drawn";

    // While the button is held, the frame turns to shadow, and the icon and text shift one pixel
    // right and down.
    uikit::PressLeft();
    const uikit::Capture pressed = uikit::CaptureClient(window);
    EXPECT_TRUE(uikit::Close(pressed.At(w / 2, 0), shadow, 4)) << "the shadow frame while pressed";
    EXPECT_TRUE(uikit::Close(pressed.At(0, h / 2), shadow, 4));
    const RECT pressedIcon = pressed.BoundingBox(IsAccent, inner);
    // This box reaches one pixel further right and down, so the shifted text is not clipped.
    const RECT pressedText = pressed.BoundingBox(IsBlack, {textArea.left, 2, w - 1, h - 1});
    EXPECT_EQ(pressedIcon.left, icon.left + 1);
    EXPECT_EQ(pressedIcon.top, icon.top + 1);
    EXPECT_EQ(pressedText.left, text.left + 1);
    EXPECT_EQ(pressedText.top, text.top + 1);

    uikit::ReleaseLeft();
    // The release completes the click, which OnCommand counts in clicks_[0].
    EXPECT_EQ(windows_->widgets.Clicks(IDC_NAV_PEN), 1);
}

TEST_F(GalleryTest, CheckStyleButtonShowsItsInIconWhileChecked) {
    HWND window = windows_->page.ManualButton().GetSafeHwnd();
    Raise(Page());
    // The icon sits in the left 24 pixels. More than 100 accent pixels there mean the in icon, and
    // fewer than 20 mean the out icon.
    const RECT iconArea{0, 0, 24, ClientBox(window).bottom};
    EXPECT_LT(uikit::CaptureClient(window).Count(kAccent, 30, iconArea), 20) << "out icon while unchecked";

    uikit::ClickAt(uikit::ScreenCentre(window));
    EXPECT_TRUE(uikit::IsChecked(window));
    EXPECT_GT(uikit::CaptureClient(window).Count(kAccent, 30, iconArea), 100) << "in icon under the pointer";
    // The checked button must keep its in icon without hover too, so the pointer is moved away and
    // the picture is read again.
    ParkPointer();
    uikit::Pump(50);
    EXPECT_GT(uikit::CaptureClient(window).Count(kAccent, 30, iconArea), 100) << "in icon away from the pointer";

    uikit::ClickAt(uikit::ScreenCentre(window));
    EXPECT_FALSE(uikit::IsChecked(window));
    EXPECT_LT(uikit::CaptureClient(window).Count(kAccent, 30, iconArea), 20) << "out icon under the pointer";
}

TEST_F(GalleryTest, DraggingTheSliderThumbMovesThePositionAndTheFilledChannel) {
    pzui::SkinSlider& slider = windows_->widgets.PressureSlider();
    HWND window = slider.GetSafeHwnd();
    HWND thumb = slider.ThumbWindow();
    Raise(Widgets());
    const int start = slider.GetPos();
    RECT channel{};
    SendMessageW(window, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    RECT before;
    GetWindowRect(thumb, &before);
    // The thumb rectangle is mapped into the slider's client coordinates so it compares with the
    // capture and the channel rectangle.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&before), 2);
    const int probeX = before.right + 40;  // empty now, filled after the drag
    EXPECT_TRUE(uikit::Close(uikit::CaptureClient(window).At(probeX, 14), kEmptyChannel, 12));

    const int distance = 60;
    POINT grip = uikit::ScreenCentre(thumb);
    uikit::MovePointer(grip);
    uikit::PressLeft();
    // Six moves of 10 pixels each reach 60 pixels to the right, so the slider sees a drag and not
    // a jump.
    for (int step = 1; step <= 6; ++step) uikit::MovePointer({grip.x + distance * step / 6, grip.y});
    uikit::ReleaseLeft();

    // The expected position change is 60 * 200 / channel width. For example, a 240-pixel channel
    // gives 50, with 20% (10) allowed either way.
    const double expected = distance * 200.0 / (channel.right - channel.left);
    EXPECT_NEAR(slider.GetPos() - start, expected, expected * 0.2);
    RECT after;
    GetWindowRect(thumb, &after);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&after), 2);
    EXPECT_NEAR(after.left - before.left, distance, 4) << "the thumb picture follows the position";
    const uikit::Capture picture = uikit::CaptureClient(window);
    EXPECT_TRUE(uikit::Close(picture.At(probeX, 14), kAccent, 12)) << "filled up to the thumb";
    // Eight pixels past the thumb's right edge, the channel must still be empty.
    EXPECT_TRUE(uikit::Close(picture.At(after.right + 8, 14), kEmptyChannel, 12)) << "empty after the thumb";
}

LRESULT CALLBACK CountWheel(int code, WPARAM wParam, LPARAM lParam);
// Counts WM_MOUSEWHEEL messages taken from this thread's queue, to show the wheel input arrived.
int g_wheelMessages = 0;
HHOOK g_wheelHook = nullptr;

LRESULT CALLBACK CountWheel(int code, WPARAM wParam, LPARAM lParam) {
    // Every message, counted or not, is passed on to the next hook.
    if (code == HC_ACTION && reinterpret_cast<const MSG*>(lParam)->message == WM_MOUSEWHEEL) ++g_wheelMessages;
    return CallNextHookEx(g_wheelHook, code, wParam, lParam);
}

TEST_F(GalleryTest, TheMouseWheelDoesNotMoveTheSlider) {
    pzui::SkinSlider& slider = windows_->widgets.PressureSlider();
    Raise(Widgets());
    g_wheelMessages = 0;
    // A WH_GETMESSAGE hook limited to this thread sees messages as they are retrieved from its
    // queue.
    g_wheelHook = SetWindowsHookExW(WH_GETMESSAGE, CountWheel, nullptr, GetCurrentThreadId());
    uikit::MovePointer(uikit::ScreenCentre(slider.GetSafeHwnd()));
    SetFocus(slider.GetSafeHwnd());
    const int start = slider.GetPos();
    // One notch up and then three down, two down in all, so a slider that took the wheel would not
    // land back on its start.
    for (int delta : {WHEEL_DELTA, -WHEEL_DELTA, -WHEEL_DELTA, -WHEEL_DELTA}) uikit::Wheel(delta);
    uikit::Pump(100);
    // Unhooked before the checks, so a failing expectation cannot leave the hook installed.
    UnhookWindowsHookEx(g_wheelHook);
    EXPECT_GT(g_wheelMessages, 0) << "the wheel reached the slider's thread";
    EXPECT_EQ(slider.GetPos(), start);
}

TEST_F(GalleryTest, TooltipShowsThePositionOverTheThumb) {
    pzui::SkinSlider& slider = windows_->widgets.PressureSlider();
    Raise(Widgets());
    slider.SetPos(120);
    // Moved to 120 first, so reading 48 shows that the Default button's path ran, and that path
    // also re-adds the tooltip.
    uikit::ClickByMessage(GetDlgItem(Widgets(), IDC_DEFAULT));  // back to 48, as the Default button does
    uikit::MovePointer(uikit::ScreenCentre(slider.ThumbWindow()));
    uikit::MovePointer(uikit::ScreenCentre(slider.ThumbWindow()));
    // Waits up to three seconds for the tooltip window to become visible.
    ASSERT_TRUE(uikit::PumpUntil([&] { return IsWindowVisible(slider.Tooltip()) != FALSE; }, 3000));
    wchar_t text[80] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = slider.GetSafeHwnd();
    // The tool is keyed by the slider window and the thumb's handle as its id, and TTM_GETTEXTW
    // copies its text into the 80-character buffer.
    tool.uId = reinterpret_cast<UINT_PTR>(slider.ThumbWindow());
    tool.lpszText = text;
    SendMessageW(slider.Tooltip(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, L"48");
}

// The program runs with the common controls its manifest asks for: with the version-6 manifest its
// activation context redirects comctl32.dll to the common-controls assembly, and the library the
// program's imports are bound to is loaded from that assembly; without one, the system's own library.
TEST(Comctl32, LoadedAsTheManifestAsks) {
    ACTCTX_SECTION_KEYED_DATA redirection{};
    redirection.cbSize = sizeof redirection;
    // Asks the active activation context whether comctl32.dll is redirected. The call fails when
    // it is not.
    const bool redirected = FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                                     L"comctl32.dll", &redirection) != FALSE;
    HMODULE controls = nullptr;
    // Finds the module holding InitCommonControlsEx, which is the comctl32 the imports are bound
    // to, without adding a reference.
    ASSERT_TRUE(
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCWSTR>(&InitCommonControlsEx), &controls));
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::wstring lower = path;
    // Lower-cased so the winsxs check matches the path in any letter case.
    for (wchar_t& c : lower) c = static_cast<wchar_t>(towlower(c));
    const bool fromAssembly = lower.find(L"\\winsxs\\") != std::wstring::npos;
    // Both expectations hinge on the build's major version being 6.
    const bool asksForVersion6 = PZ_COMCTL32_MAJOR == 6;
    EXPECT_EQ(redirected, asksForVersion6);
    EXPECT_EQ(fromAssembly, asksForVersion6) << "comctl32 loaded from " << std::string(lower.begin(), lower.end());
}

TEST_F(GalleryTest, ButtonsTakeUpASystemColourChange) {
    HWND plain = windows_->widgets.PlainButton().GetSafeHwnd();
    HWND shaded = windows_->widgets.DefaultButton().GetSafeHwnd();
    Raise(Widgets());
    const int h = ClientBox(plain).bottom;
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Starting point: the plain button's fill at (4, h/2) is the current face colour.
    ASSERT_TRUE(uikit::Close(uikit::CaptureClient(plain).At(4, h / 2), face, 4));
    const COLORREF shadeBefore = uikit::CaptureClient(shaded).At(ClientBox(shaded).right / 2, 3);

    const INT element = COLOR_BTNFACE;
    // A face colour with far more red than blue (200 against 60), so a shade picture rebuilt from
    // it shows a rise in red minus blue.
    const COLORREF changed = RGB(200, 120, 60);
    // SetSysColors changes the colour for the whole session. The old face colour is put back below
    // before any expectation is checked.
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    const bool plainChanged =
        uikit::PumpUntil([&] { return uikit::Close(uikit::CaptureClient(plain).At(4, h / 2), changed, 4); }, 3000);
    const COLORREF shadeAfter = uikit::CaptureClient(shaded).At(ClientBox(shaded).right / 2, 3);
    SetSysColors(1, &element, &face);
    uikit::Pump(100);

    EXPECT_TRUE(plainChanged) << "the plain button is filled with the new face colour";
    // The shade's red minus blue must rise by more than 20 over its value before the change.
    EXPECT_GT(GetRValue(shadeAfter) - GetBValue(shadeAfter), GetRValue(shadeBefore) - GetBValue(shadeBefore) + 20)
        << "the shaded picture is rebuilt from the new colours";
}

TEST_F(GalleryTest, RadioGroupIsReadBackByDataExchange) {
    // BM_CLICK selects the second radio in the group. UpdateData(true) then runs DoDataExchange,
    // which reads it back as index 1.
    SendMessageW(GetDlgItem(Page(), IDC_PART_OF_MONITOR), BM_CLICK, 0, 0);
    ASSERT_TRUE(windows_->page.UpdateData(true));
    EXPECT_EQ(windows_->page.selection(), 1);
}

TEST(GalleryObjects, OpeningAndClosingTheGalleryLeavesNoObjectsBehind) {
    // The skinned windows; the artwork sheet only paints pictures it loads and frees within one paint.
    gallery::OpenGallery(false).reset();  // first use fills caches: classes, fonts, the tooltip's resources
    uikit::Pump(100);
    // The baseline is taken after the warm-up open and a pump, so cached objects are already
    // counted.
    const uikit::GuiObjects before = uikit::CountGuiObjects();
    ASSERT_GT(before.gdi, 0u);
    // Each iteration's unique_ptr is destroyed at the end of the iteration, closing the windows
    // before the next open. A leak of one object per cycle would therefore show as 200.
    for (int cycle = 0; cycle < 200; ++cycle) {
        auto windows = gallery::OpenGallery(false);
        ASSERT_NE(windows, nullptr);
        uikit::Pump();
    }
    uikit::Pump(100);
    const uikit::GuiObjects after = uikit::CountGuiObjects();
    // At most 5 more GDI objects are allowed, and no extra USER objects.
    EXPECT_LE(after.gdi, before.gdi + 5) << "GDI objects before " << before.gdi;
    EXPECT_LE(after.user, before.user) << "USER objects before " << before.user;
}

}  // namespace

namespace {

// The link's colours: blue at rest and red under the pointer.
const COLORREF kLinkBlue = RGB(0, 0, 238);
const COLORREF kHoverRed = RGB(255, 0, 0);

}  // namespace

TEST_F(GalleryTest, TheLinkTurnsRedAndUnderlinedUnderThePointerWithAHandAndBackWhenItLeaves) {
    pzui::LinkStatic& link = windows_->widgets.HelpLink();
    HWND control = link.GetSafeHwnd();
    Raise(Widgets());
    const int width = ClientBox(control).right;
    ASSERT_GT(width, 10) << "the link is fitted to its text";

    const uikit::Capture away = uikit::CaptureClient(control);
    EXPECT_GT(away.Count(kLinkBlue, 40), 5) << "blue text";
    EXPECT_EQ(away.Count(kHoverRed, 40), 0);
    // Without an underline, the longest blue run stays under half the width, since text strokes
    // alone are shorter.
    EXPECT_LT(away.LongestRun(kLinkBlue, 40), width / 2) << "no underline away from the pointer";

    uikit::MovePointer(uikit::ScreenCentre(control));
    ASSERT_TRUE(uikit::PumpUntil([&] { return uikit::CaptureClient(control).Count(kHoverRed, 40) > 5; }, 2000))
        << "red under the pointer";
    const uikit::Capture over = uikit::CaptureClient(control);
    EXPECT_EQ(over.Count(kLinkBlue, 40), 0);
    // An underline means a red run of at least 80% of the width; for example, 80 pixels on a
    // 100-pixel link.
    EXPECT_GE(over.LongestRun(kHoverRed, 40), width * 8 / 10) << "underlined under the pointer";
    CURSORINFO cursor{};
    cursor.cbSize = sizeof cursor;
    ASSERT_TRUE(GetCursorInfo(&cursor));
    // The cursor over the link is the link's own, not the arrow.
    EXPECT_EQ(cursor.hCursor, link.Cursor());
    EXPECT_NE(cursor.hCursor, LoadCursorA(nullptr, IDC_ARROW));

    // Off the link: back within a few hover periods of 100 ms.
    ParkPointer();
    // The red must be gone within 500 ms of parking the pointer.
    const DWORD left = GetTickCount();
    ASSERT_TRUE(uikit::PumpUntil([&] { return uikit::CaptureClient(control).Count(kHoverRed, 40) == 0; }, 2000));
    EXPECT_LT(GetTickCount() - left, 500u);
    const uikit::Capture back = uikit::CaptureClient(control);
    EXPECT_GT(back.Count(kLinkBlue, 40), 5);
    EXPECT_LT(back.LongestRun(kLinkBlue, 40), width / 2) << "the underline went with the pointer";
}

TEST_F(GalleryTest, TheLinksHandIsTheHelpProgramsOrElseTheSystemsHand) {
    wchar_t windows[MAX_PATH] = L"";
    GetWindowsDirectoryW(windows, MAX_PATH);
    HMODULE help =
        LoadLibraryExW((std::wstring(windows) + L"\\winhlp32.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    // winhlp32 is loaded as data only, to see whether it holds cursor resource 106. The
    // expectation on the link's hand depends on the answer.
    const bool helpHasHand = help != nullptr && LoadCursorW(help, MAKEINTRESOURCEW(106)) != nullptr;
    if (help != nullptr) FreeLibrary(help);
    HCURSOR hand = windows_->widgets.HelpLink().Cursor();
    ASSERT_NE(hand, nullptr);
    // When the help program has that cursor, the link's hand is its own copy and not the shared
    // system hand.
    if (helpHasHand)
        EXPECT_NE(hand, LoadCursorA(nullptr, IDC_HAND)) << "a copy of the help program's hand";
    else
        EXPECT_EQ(hand, LoadCursorA(nullptr, IDC_HAND));
}
