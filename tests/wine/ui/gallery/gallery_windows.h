// The gallery's three windows, made and shown together.
#pragma once

#include <memory>

#include "artwork_sheet.h"
#include "page_gallery.h"
#include "widget_gallery.h"

namespace gallery {

struct GalleryWindows {
    // The windows go first, while each object is still whole and sees its own destruction.
    ~GalleryWindows();

    WidgetGallery widgets;
    PageGallery page;
    ArtworkSheet artwork;
};

// Creates the windows, places them on the screen and shows them (the artwork sheet only when asked);
// null when one could not be made.
std::unique_ptr<GalleryWindows> OpenGallery(bool withArtworkSheet = true);

}  // namespace gallery
