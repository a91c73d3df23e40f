// The gallery's windows opened for one test, and what the tests ask of them.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gallery_windows.h"
#include "ui_kit.h"

class GalleryTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND Widgets() const { return windows_->widgets.GetSafeHwnd(); }
    HWND Page() const { return windows_->page.GetSafeHwnd(); }
    // Brings a window to the top so that real input reaches it, and lets it paint.
    void Raise(HWND window);
    // Moves the pointer to a corner of the screen where no gallery window lies.
    void ParkPointer();

    std::unique_ptr<gallery::GalleryWindows> windows_;
};
