/*
 * Holds a tab's starred flag and passes its changes on to the registered observers. The helper
 * lives in the tab's user data, and SetStarred() is where the flag changes.
 */
#include "chrome/browser/ui/bookmarks/bookmark_tab_helper.h"

BookmarkTabHelper::BookmarkTabHelper(content::WebContents* contents)
    : content::WebContentsUserData<BookmarkTabHelper>(*contents) {}

BookmarkTabHelper::~BookmarkTabHelper() = default;

void BookmarkTabHelper::SetStarred(bool starred) {
  // Setting the same value again is silent; so is SetStarred(false) on a new helper, which starts
  // unstarred.
  if (starred == is_starred_) {
    return;
  }
  // Stored before the loop, so an observer that calls is_starred() sees the new value.
  is_starred_ = starred;
  for (BookmarkTabHelperObserver& observer : observers_) {
    observer.URLStarredChanged(&GetWebContents(), starred);
  }
}

void BookmarkTabHelper::AddObserver(BookmarkTabHelperObserver* observer) {
  observers_.AddObserver(observer);
}

void BookmarkTabHelper::RemoveObserver(BookmarkTabHelperObserver* observer) {
  observers_.RemoveObserver(observer);
}

bool BookmarkTabHelper::HasObserver(
    const BookmarkTabHelperObserver* observer) const {
  return observers_.HasObserver(observer);
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(BookmarkTabHelper);
