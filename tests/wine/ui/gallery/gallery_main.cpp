// The widget gallery: the skinned controls, widgets and pictures of the settings program in three
// windows. "--shots DIR" saves a picture of each window into DIR and ends.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "gallery_windows.h"
#include "ui_kit.h"
#include "win_app.h"

namespace {

// Each window is raised and fully repainted, then given 400 ms of message pumping before its
// client area is saved as DIR\name.bmp. The save comes before "&& saved", so every window is saved
// even after one fails; any failure makes the result false.
bool SaveShots(gallery::GalleryWindows& windows, const std::wstring& directory) {
    const struct {
        HWND window;
        const wchar_t* name;
    } shots[] = {{windows.widgets.GetSafeHwnd(), L"widget-gallery"},
                 {windows.page.GetSafeHwnd(), L"page-gallery"},
                 {windows.artwork.GetSafeHwnd(), L"artwork"}};
    bool saved = true;
    for (const auto& shot : shots) {
        SetWindowPos(shot.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        RedrawWindow(shot.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        uikit::Pump(400);
        saved = uikit::CaptureClient(shot.window).SaveBmp(directory + L"\\" + shot.name + L".bmp") && saved;
    }
    return saved;
}

class CGalleryApp : public CWinApp {
  public:
    BOOL InitInstance() override {
        windows_ = gallery::OpenGallery();
        if (windows_ == nullptr) return FALSE;
        int count = 0;
        wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
        // Only the exact form "--shots DIR" takes shots; any other command line opens the gallery
        // for use.
        const bool shots = count == 3 && std::wstring(arguments[1]) == L"--shots";
        const std::wstring directory = shots ? arguments[2] : L"";
        LocalFree(arguments);
        if (!shots) return TRUE;
        uikit::Pump(500);
        exitCode_ = SaveShots(*windows_, directory) ? 0 : 1;
        // After the shots the program ends instead of running, and exitCode_ carries the result to
        // ExitInstance.
        return FALSE;
    }
    // A null windows_ means the gallery failed to open, which gives 1; otherwise the shot result
    // is added to the code passed in.
    int ExitInstance(int exitCode) override { return windows_ == nullptr ? 1 : exitCode_ + exitCode; }
    int Run() override {
        windows_->widgets.QuitOnClose();
        return CWinApp::Run();
    }

  private:
    std::unique_ptr<gallery::GalleryWindows> windows_;
    int exitCode_ = 0;
};

CGalleryApp g_app;

}  // namespace
