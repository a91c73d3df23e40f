// The pages open over the main window's content area, at most one of each kind. Closing a page destroys
// its window first, while the whole page object still hears its WM_DESTROY, and deletes the object after.
#pragma once

#include <array>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "sub_page.h"

namespace pzui {

using PageFactory = std::function<std::unique_ptr<SubPage>(Page, const PageContext&)>;

class OpenPages {
  public:
    explicit OpenPages(PageFactory factory = CreateSubPage) : factory_(std::move(factory)) {}
    ~OpenPages() { CloseAll(); }
    OpenPages(const OpenPages&) = delete;
    OpenPages& operator=(const OpenPages&) = delete;

    // The page of this kind whose window is still there, or null.
    SubPage* Find(Page page) const;
    // The open page of this kind, or a new one; null when none can be made.
    SubPage* Open(Page page, const PageContext& context);
    // Destroys the page's window, then deletes the page; false when there was no page of this kind.
    bool Close(Page page);
    void CloseAll();
    // Save or Cancel on the open page of this kind, then its deletion.
    void Finish(Page page, bool save);
    // The kinds with a page object, whether or not its window is still there.
    std::vector<Page> Kinds() const;

  private:
    std::unique_ptr<SubPage>& Slot(Page page);
    const std::unique_ptr<SubPage>& Slot(Page page) const;

    PageFactory factory_;
    std::array<std::unique_ptr<SubPage>, std::size(kAllPages)> pages_;
};

}  // namespace pzui
