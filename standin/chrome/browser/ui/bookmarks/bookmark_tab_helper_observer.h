// Who hears that a tab's page became bookmarked, or stopped being.
//
//   void URLStarredChanged(content::WebContents* contents,
//                          bool starred) override;
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_TAB_HELPER_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_TAB_HELPER_OBSERVER_H_

#include "base/observer_list_types.h"

namespace content {
class WebContents;
}

class BookmarkTabHelperObserver : public base::CheckedObserver {
 public:
  virtual void URLStarredChanged(content::WebContents* contents,
                                 bool starred) {}

 protected:
  ~BookmarkTabHelperObserver() override = default;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_TAB_HELPER_OBSERVER_H_
