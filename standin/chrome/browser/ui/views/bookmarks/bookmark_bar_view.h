// A window's bookmark bar. From the left: the apps shortcut, the managed
// bookmarks button, the saved tab groups bar (a button per saved group of
// the profile) and its separator, then the bookmark buttons; from the
// right: the other-bookmarks button, a separator and the overflow button.
// Each item takes its preferred width and the bar's full height; hidden
// items take none. Bookmark buttons are not stood in, so the bar's folder
// only decides what an embedder shows there. The other-bookmarks button
// and its separator show while that folder holds something.
//
//   auto* bar = parent->AddChildView(std::make_unique<BookmarkBarView>(b));
//   bar->SetBoundsRect(gfx::Rect(0, 0, 800, 28));
//   bar->Layout();
//
// `browser` and its profile outlive the bar. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_VIEW_H_

#include "ui/views/view.h"

class Browser;
class SavedTabGroupBar;

namespace bookmarks {
class BookmarkModel;
}

class BookmarkBarView : public views::View {
  VIEWS_METADATA("BookmarkBarView", views::View)

 public:
  explicit BookmarkBarView(Browser* browser);
  BookmarkBarView(const BookmarkBarView&) = delete;
  BookmarkBarView& operator=(const BookmarkBarView&) = delete;
  ~BookmarkBarView() override;

  Browser* browser() const { return browser_; }
  // The profile's model, made if needed.
  bookmarks::BookmarkModel* bookmark_model() const { return bookmark_model_; }

  views::View* apps_page_shortcut() const { return apps_page_shortcut_; }
  views::View* managed_bookmarks_button() const {
    return managed_bookmarks_button_;
  }
  SavedTabGroupBar* saved_tab_groups_bar() const {
    return saved_tab_groups_bar_;
  }
  views::View* saved_tab_groups_separator() const {
    return saved_tab_groups_separator_;
  }
  views::View* other_bookmarks_button() const {
    return other_bookmarks_button_;
  }
  views::View* bookmarks_separator() const { return bookmarks_separator_; }
  views::View* overflow_button() const { return overflow_button_; }

 protected:
  // Shows the other-bookmarks button and its separator while that folder
  // holds something; true when a visibility changed. Managed bookmarks are
  // not stood in. Run when the bar is made with loaded bookmarks and before
  // each layout (the model here tells no one of its changes).
  virtual bool UpdateOtherAndManagedButtonsVisibility();

  // Called by the layout when width is left for bookmark items: `x` is the
  // position after the left-side items, `width_left` the width up to the
  // right-side ones. The platform shows nothing of its own there.
  virtual void LayoutBookmarkBarInstructions(int x,
                                             int y,
                                             int height,
                                             int width_left);

 private:
  class BarLayout;
  void LayoutItems();

  Browser* const browser_;
  bookmarks::BookmarkModel* const bookmark_model_;
  views::View* apps_page_shortcut_;
  views::View* managed_bookmarks_button_;
  SavedTabGroupBar* saved_tab_groups_bar_;
  views::View* saved_tab_groups_separator_;
  views::View* other_bookmarks_button_;
  views::View* bookmarks_separator_;
  views::View* overflow_button_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_VIEW_H_
