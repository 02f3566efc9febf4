/*
 * Lays out a window's bookmark bar by hand. The constructor makes the child views and installs a
 * BarLayout, which passes each layout on to LayoutItems(). That first refreshes the
 * other-bookmarks visibility from the bookmark model, then places visible items inwards from both
 * edges and offers the gap between them to LayoutBookmarkBarInstructions(), which a subclass may
 * override.
 */
#include "chrome/browser/ui/views/bookmarks/bookmark_bar_view.h"

#include <memory>

#include "chrome/browser/bookmarks/bookmark_model_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/views/bookmarks/saved_tab_groups/saved_tab_group_bar.h"
#include "components/bookmarks/browser/bookmark_model.h"

// The bar lays its own items out.
class BookmarkBarView::BarLayout : public views::LayoutManager {
 public:
  explicit BarLayout(BookmarkBarView* bar) : bar_(bar) {}
  gfx::Size GetPreferredSize(const views::View* host) const override {
    // The bar asks for no size of its own, so whoever owns it has to set its bounds.
    return gfx::Size();
  }
  void Layout(views::View* host) override { bar_->LayoutItems(); }

 private:
  BookmarkBarView* const bar_;
};

BookmarkBarView::BookmarkBarView(Browser* browser)
    : browser_(browser),
      bookmark_model_(
          BookmarkModelFactory::GetForBrowserContext(browser->profile())),
      apps_page_shortcut_(AddChildView(std::make_unique<views::View>())),
      managed_bookmarks_button_(AddChildView(std::make_unique<views::View>())),
      saved_tab_groups_bar_(AddChildView(std::make_unique<SavedTabGroupBar>(
          browser,
          /*animations_enabled=*/true))),
      saved_tab_groups_separator_(
          AddChildView(std::make_unique<views::View>())),
      other_bookmarks_button_(AddChildView(std::make_unique<views::View>())),
      bookmarks_separator_(AddChildView(std::make_unique<views::View>())),
      overflow_button_(AddChildView(std::make_unique<views::View>())) {
  SetLayoutManager(std::make_unique<BarLayout>(this));
  // Before the bookmarks have loaded this is skipped, and the first layout sets the visibility
  // instead. Called from a constructor, the virtual call runs this class's version, not a
  // subclass's override.
  if (bookmark_model_->loaded()) {
    UpdateOtherAndManagedButtonsVisibility();
  }
}

BookmarkBarView::~BookmarkBarView() = default;

void BookmarkBarView::LayoutBookmarkBarInstructions(int x,
                                                    int y,
                                                    int height,
                                                    int width_left) {}

bool BookmarkBarView::UpdateOtherAndManagedButtonsVisibility() {
  const bool show = !bookmark_model_->other_node()->children().empty();
  // Compared before SetVisible() overwrites the old state; the separator always follows the
  // button, so checking the button is enough.
  const bool changed = other_bookmarks_button_->GetVisible() != show;
  other_bookmarks_button_->SetVisible(show);
  bookmarks_separator_->SetVisible(show);
  return changed;
}

void BookmarkBarView::LayoutItems() {
  // Must come before placing, since hidden items are skipped below and take no width.
  UpdateOtherAndManagedButtonsVisibility();
  const int y = 0;
  const int item_height = bounds().height();
  int x = 0;
  for (views::View* item :
       {apps_page_shortcut_, managed_bookmarks_button_,
        static_cast<views::View*>(saved_tab_groups_bar_),
        saved_tab_groups_separator_}) {
    if (item->GetVisible()) {
      const int item_width = item->GetPreferredSize().width();
      item->SetBoundsRect(gfx::Rect(x, y, item_width, item_height));
      x += item_width;
    }
  }
  // The overflow button goes rightmost. With a width of 800, left items totalling 135 and right
  // items of 20, 5 and 90, x ends at 135 and right at 685, leaving 550.
  int right = width();
  for (views::View* item :
       {overflow_button_, bookmarks_separator_, other_bookmarks_button_}) {
    if (item->GetVisible()) {
      const int item_width = item->GetPreferredSize().width();
      right -= item_width;
      item->SetBoundsRect(gfx::Rect(right, y, item_width, item_height));
    }
  }
  // When the two sides meet or overlap, the hook is not called, so it never sees a zero or
  // negative width.
  if (right - x > 0) {
    LayoutBookmarkBarInstructions(x, y, item_height, right - x);
  }
}
