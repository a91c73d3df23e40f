// A page laid over the main window's content area (Mapping, key settings, no keypad, About): a
// modeless popup dialog of its own that the main window opens, places, saves, cancels and closes.
//
// How a page is built: a dialog template of its own; its captions in one table with the English,
// Simplified and Traditional Chinese texts, applied by ApplyCaptions; the settings it edits read and
// written as named fields through the SettingsBlockView it is given; and its window destroyed before
// its object is deleted (OpenPages does both, in that order), so that its own WM_DESTROY handling runs.
#pragma once

#include <windows.h>

#include <memory>

#include "page_navigation.h"
#include "settings_block_view.h"

namespace pzui {

class SubPage {
  public:
    virtual ~SubPage() = default;
    // The page's window; null or no longer a window once the page has closed itself.
    virtual HWND Window() const = 0;
    // Save or Cancel while the page is open: the page keeps or discards its edits and destroys its window.
    virtual void Save() = 0;
    virtual void Cancel() = 0;
};

// What a page is given when it is made.
struct PageContext {
    HWND mainWindow;
    pz::SettingsBlockView& settings;
};

// Creates and shows the page of `page`; null when it cannot be made (its data cannot be opened, or the
// page is not part of this build), in which case nothing is shown.
std::unique_ptr<SubPage> CreateSubPage(Page page, const PageContext& context);

}  // namespace pzui
