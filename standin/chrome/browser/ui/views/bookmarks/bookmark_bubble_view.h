// The bubble that edits the bookmark of the page just starred. Headless:
// ShowBubble() keeps what it was shown with, for tests to read.
//
//   BookmarkBubbleView::ShowBubble(anchor, contents, nullptr, browser, url,
//                                  /*already_bookmarked=*/false);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BUBBLE_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BUBBLE_VIEW_H_

#include <optional>

#include "url/gurl.h"

class Browser;

namespace content {
class WebContents;
}

namespace views {
class Button;
class View;
}  // namespace views

class BookmarkBubbleView {
 public:
  struct Shown {
    views::View* anchor_view = nullptr;
    content::WebContents* web_contents = nullptr;
    views::Button* highlighted_button = nullptr;
    Browser* browser = nullptr;
    GURL url;
    bool already_bookmarked = false;
  };

  BookmarkBubbleView() = delete;

  static void ShowBubble(views::View* anchor_view,
                         content::WebContents* web_contents,
                         views::Button* highlighted_button,
                         Browser* browser,
                         const GURL& url,
                         bool already_bookmarked) {
    LastShown() = Shown{anchor_view, web_contents, highlighted_button,
                        browser,     url,          already_bookmarked};
  }
  // The last bubble's, none before the first (or after a reset).
  static std::optional<Shown>& LastShown() {
    static std::optional<Shown> shown;
    return shown;
  }
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_BOOKMARKS_BOOKMARK_BUBBLE_VIEW_H_
