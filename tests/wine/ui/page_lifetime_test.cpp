// How pages and widgets live and go: a page closed by a page switch hears its own WM_DESTROY before it is
// deleted, a dialog deleted with its window alive is a fault that shows, and a widget destroyed inside
// a running message loop does not end that loop.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog.h"
#include "gallery_ids.h"
#include "open_pages.h"
#include "tilt_indicator.h"
#include "ui_kit.h"

namespace {

using pzui::Page;

// What the test pages heard, in order.
std::vector<std::string> g_log;

// A page over an empty template that writes down its own WM_DESTROY and its deletion.
class RecordingPage : public CDialog, public pzui::SubPage {
  public:
    explicit RecordingPage(std::string name) : CDialog(IDD_ARTWORK_SHEET), name_(std::move(name)) {}
    ~RecordingPage() override { g_log.push_back(name_ + " deleted"); }

    HWND Window() const override { return GetSafeHwnd(); }
    void Save() override { g_log.push_back(name_ + " saved"); }
    void Cancel() override { g_log.push_back(name_ + " cancelled"); }

  protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override {
        if (message == WM_DESTROY) g_log.push_back(name_ + " WM_DESTROY");
        return CDialog::OnMessage(message, wParam, lParam, result);
    }

  private:
    std::string name_;
};

const char* NameOf(Page page) {
    return page == Page::kMapping ? "mapping" : page == Page::kAbout ? "about" : "other";
}

std::unique_ptr<pzui::SubPage> MakeRecordingPage(Page page, const pzui::PageContext&) {
    auto made = std::make_unique<RecordingPage>(NameOf(page));
    if (!made->Create()) return nullptr;
    return made;
}

class PageLifetimeTest : public testing::Test {
  protected:
    void SetUp() override {
        g_log.clear();
        outlivingBefore_ = CDialog::WindowsOutlivingObjects();
    }
    void TearDown() override {
        uikit::Pump();
        EXPECT_FALSE(uikit::QuitRequested());
        uikit::ForgetQuitRequests();
    }

    pz::SettingsBlockView settings_{pz::BlockAccess::kRead};  // closed here: the pages do not use it
    pzui::PageContext context_{nullptr, settings_};
    int outlivingBefore_ = 0;
};

TEST_F(PageLifetimeTest, APageClosedByThePageSwitchHearsItsDestroyBeforeItIsDeleted) {
    pzui::OpenPages pages(MakeRecordingPage);
    ASSERT_NE(pages.Open(Page::kMapping, context_), nullptr);
    HWND window = pages.Find(Page::kMapping)->Window();

    // What the main window does for "About": close the others, then show About.
    pages.Close(Page::kMapping);
    ASSERT_NE(pages.Open(Page::kAbout, context_), nullptr);

    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(g_log, (std::vector<std::string>{"mapping WM_DESTROY", "mapping deleted"}));
    EXPECT_EQ(CDialog::WindowsOutlivingObjects(), outlivingBefore_);
    pages.CloseAll();
    EXPECT_EQ(g_log.back(), "about deleted");
    EXPECT_EQ(CDialog::WindowsOutlivingObjects(), outlivingBefore_);
}

TEST_F(PageLifetimeTest, SaveAndCancelFinishThePageThenCloseItTheSameWay) {
    pzui::OpenPages pages(MakeRecordingPage);
    pages.Open(Page::kMapping, context_);
    pages.Finish(Page::kMapping, true);
    pages.Open(Page::kAbout, context_);
    pages.Finish(Page::kAbout, false);
    EXPECT_EQ(g_log, (std::vector<std::string>{"mapping saved", "mapping WM_DESTROY", "mapping deleted",
                                               "about cancelled", "about WM_DESTROY", "about deleted"}));
    EXPECT_TRUE(pages.Kinds().empty());
    EXPECT_EQ(CDialog::WindowsOutlivingObjects(), outlivingBefore_);
}

TEST_F(PageLifetimeTest, ADialogDeletedWithItsWindowAliveIsAFaultThatShows) {
    auto page = std::make_unique<RecordingPage>("early");
    ASSERT_TRUE(page->Create());
    HWND window = page->GetSafeHwnd();
    page.reset();
    EXPECT_EQ(CDialog::WindowsOutlivingObjects(), outlivingBefore_ + 1);
    EXPECT_FALSE(IsWindow(window)) << "the window goes all the same";
    // Only the object's own part was gone when its window went: its WM_DESTROY handler never ran.
    EXPECT_EQ(g_log, (std::vector<std::string>{"early deleted"}));
}

TEST_F(PageLifetimeTest, ATiltIndicatorDestroyedInsideARunningLoopDoesNotEndIt) {
    RecordingPage parent("parent");
    ASSERT_TRUE(parent.Create());
    pzui::TiltIndicator tilt;
    ASSERT_TRUE(tilt.Create(parent.GetSafeHwnd(), 0, 0));
    HWND dial = tilt.GetSafeHwnd();

    // Closed by a queued message, so that it goes inside the loop below.
    PostMessageW(dial, WM_CLOSE, 0, 0);
    constexpr UINT kMarker = WM_APP + 7;
    PostThreadMessageW(GetCurrentThreadId(), kMarker, 0, 0);
    MSG msg{};
    bool loopEnded = false;
    while (msg.message != kMarker) {
        if (!CDialog::PumpMessage(msg)) {
            loopEnded = true;
            break;
        }
    }
    EXPECT_FALSE(IsWindow(dial));
    EXPECT_FALSE(loopEnded);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "the indicator asked the loop to end";
    parent.DestroyWindow();
}

}  // namespace
