// Whether a tab's page is bookmarked (starred), and who hears it change.
// Every tab gets one (TabHelpers); the bookmarking path sets the state as
// the page's bookmark comes and goes.
//
//   BookmarkTabHelper* helper = BookmarkTabHelper::FromWebContents(tab);
//   helper->AddObserver(this);
//   helper->is_starred();
//
// Threading: the UI thread. Dies with the tab; observers leave first.

#ifndef STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_TAB_HELPER_H_
#define STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_TAB_HELPER_H_

#include "base/observer_list.h"
#include "chrome/browser/ui/bookmarks/bookmark_tab_helper_observer.h"
#include "content/public/browser/web_contents_user_data.h"

class BookmarkTabHelper
    : public content::WebContentsUserData<BookmarkTabHelper> {
 public:
  BookmarkTabHelper(const BookmarkTabHelper&) = delete;
  BookmarkTabHelper& operator=(const BookmarkTabHelper&) = delete;
  ~BookmarkTabHelper() override;

  bool is_starred() const { return is_starred_; }
  // Tells the observers when the state changes.
  void SetStarred(bool starred);

  void AddObserver(BookmarkTabHelperObserver* observer);
  void RemoveObserver(BookmarkTabHelperObserver* observer);
  bool HasObserver(const BookmarkTabHelperObserver* observer) const;

 private:
  friend class content::WebContentsUserData<BookmarkTabHelper>;
  explicit BookmarkTabHelper(content::WebContents* contents);

  bool is_starred_ = false;
  base::ObserverList<BookmarkTabHelperObserver> observers_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // STANDIN_CHROME_BROWSER_UI_BOOKMARKS_BOOKMARK_TAB_HELPER_H_
