/*
 * Creates the three gallery dialogs, shows them at fixed offsets and destroys them together.
 * Because each window is raised in turn, the artwork sheet ends at the back and the widget gallery
 * on top.
 */
#include "gallery_windows.h"

namespace gallery {
namespace {

void ShowAt(HWND window, int x, int y) {
    SetWindowPos(window, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    UpdateWindow(window);
}

}  // namespace

GalleryWindows::~GalleryWindows() {
    widgets.DestroyWindow();
    page.DestroyWindow();
    artwork.DestroyWindow();
}

// Any failed Create returns null, and the unique_ptr's destructor then destroys the windows
// already made.
std::unique_ptr<GalleryWindows> OpenGallery(bool withArtworkSheet) {
    auto windows = std::make_unique<GalleryWindows>();
    if (withArtworkSheet && !windows->artwork.Create()) return nullptr;
    if (!windows->page.Create() || !windows->widgets.Create()) return nullptr;
    if (withArtworkSheet) ShowAt(windows->artwork.GetSafeHwnd(), 200, 40);
    ShowAt(windows->page.GetSafeHwnd(), 320, 120);
    ShowAt(windows->widgets.GetSafeHwnd(), 0, 0);
    return windows;
}

}  // namespace gallery
