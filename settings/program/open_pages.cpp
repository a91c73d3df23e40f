/*
 * One owned page is kept per kind, in an array indexed by the Page value, and the factory makes
 * pages on demand. Find treats a page whose window is gone as absent, so Open replaces it: Close
 * frees the stale object, and then the factory fills the slot again. Finish lets the page save or
 * cancel before closing it.
 */
#include "open_pages.h"

namespace pzui {

// Indexes by the enum's value, so every Page must be below std::size(kAllPages).
std::unique_ptr<SubPage>& OpenPages::Slot(Page page) {
    return pages_[static_cast<size_t>(page)];
}

const std::unique_ptr<SubPage>& OpenPages::Slot(Page page) const {
    return pages_[static_cast<size_t>(page)];
}

SubPage* OpenPages::Find(Page page) const {
    const std::unique_ptr<SubPage>& slot = Slot(page);
    return slot != nullptr && IsWindow(slot->Window()) ? slot.get() : nullptr;
}

SubPage* OpenPages::Open(Page page, const PageContext& context) {
    if (SubPage* open = Find(page)) return open;
    Close(page);
    Slot(page) = factory_(page, context);
    return Find(page);
}

bool OpenPages::Close(Page page) {
    std::unique_ptr<SubPage>& slot = Slot(page);
    if (slot == nullptr) return false;
    // Only a window that is still there is destroyed; a stale object is just freed.
    if (IsWindow(slot->Window())) DestroyWindow(slot->Window());
    slot.reset();
    return true;
}

void OpenPages::CloseAll() {
    for (Page page : kAllPages) Close(page);
}

void OpenPages::Finish(Page page, bool save) {
    std::unique_ptr<SubPage>& slot = Slot(page);
    if (slot == nullptr) return;
    if (save)
        slot->Save();
    else
        slot->Cancel();
    Close(page);
}

std::vector<Page> OpenPages::Kinds() const {
    std::vector<Page> kinds;
    for (Page page : kAllPages)
        if (Slot(page) != nullptr) kinds.push_back(page);
    return kinds;
}

}  // namespace pzui
