// What the bookmark bar shows in place of bookmark buttons while its
// folder is empty. The bar finds it among its children by its view id.
//
//   bar->AddChildView(std::make_unique<BookmarkBarInstructionsView>(browser));
//
// `browser` outlives the view. Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_INSTRUCTIONS_VIEW_H_
#define BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_INSTRUCTIONS_VIEW_H_

#include "ui/views/view.h"

class Browser;

inline constexpr int kBookmarkBarInstructionsViewId = 100001;

class BookmarkBarInstructionsView : public views::View {
  VIEWS_METADATA("BookmarkBarInstructionsView", views::View)

 public:
  explicit BookmarkBarInstructionsView(Browser* browser);
  BookmarkBarInstructionsView(const BookmarkBarInstructionsView&) = delete;
  BookmarkBarInstructionsView& operator=(const BookmarkBarInstructionsView&) =
      delete;
  ~BookmarkBarInstructionsView() override;

 protected:
  // views::View: the room its one line of text takes.
  gfx::Size CalculatePreferredSize() const override;

 private:
  Browser* const browser_;
};

#endif  // BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BAR_INSTRUCTIONS_VIEW_H_
