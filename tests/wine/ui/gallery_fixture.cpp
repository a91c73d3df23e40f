/*
 * Gives each gallery test fresh windows. SetUp parks the pointer, opens the gallery without its
 * artwork sheet and pumps messages so the windows paint. TearDown deletes the windows and fails
 * the test if a window asked the loop to end or a dialog object went before its window.
 */
#include "gallery_fixture.h"

void GalleryTest::SetUp() {
    ParkPointer();
    windows_ = gallery::OpenGallery(false);
    ASSERT_NE(windows_, nullptr);
    uikit::Pump(200);
}

void GalleryTest::TearDown() {
    windows_.reset();
    uikit::Pump();
    EXPECT_FALSE(uikit::QuitRequested()) << "a window asked the test's message loop to end";
    EXPECT_EQ(CDialog::WindowsOutlivingObjects(), 0) << "a dialog object was deleted before its window";
    uikit::ForgetQuitRequests();
}

void GalleryTest::Raise(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    uikit::Pump(150);
}

void GalleryTest::ParkPointer() {
    uikit::MovePointer({GetSystemMetrics(SM_CXSCREEN) - 10, GetSystemMetrics(SM_CYSCREEN) - 10});
}
