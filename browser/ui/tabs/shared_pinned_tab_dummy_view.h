// The view a window shows in place of a placeholder tab's page while that
// placeholder is its active tab: it draws the real tab's page. Until the
// views layer draws it, the view is a record on the placeholder contents of
// the two tabs it stands between; it dies with the placeholder.
//
//   SharedPinnedTabDummyView::Create(shared_contents, placeholder);
//   SharedPinnedTabDummyView::FromWebContents(placeholder)->shared_contents();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_H_
#define BROWSER_UI_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_H_

#include "content/public/browser/web_contents_user_data.h"

class SharedPinnedTabDummyView
    : public content::WebContentsUserData<SharedPinnedTabDummyView> {
 public:
  SharedPinnedTabDummyView(const SharedPinnedTabDummyView&) = delete;
  SharedPinnedTabDummyView& operator=(const SharedPinnedTabDummyView&) =
      delete;
  ~SharedPinnedTabDummyView() override;

  // `shared_contents` is the real tab; `dummy_contents` the placeholder
  // that shows it, which owns the view.
  static SharedPinnedTabDummyView* Create(
      content::WebContents* shared_contents,
      content::WebContents* dummy_contents);

  content::WebContents* shared_contents() const { return shared_contents_; }
  content::WebContents* dummy_contents() const { return dummy_contents_; }

 private:
  friend class content::WebContentsUserData<SharedPinnedTabDummyView>;
  SharedPinnedTabDummyView(content::WebContents* dummy_contents,
                           content::WebContents* shared_contents);

  // Both dropped at destruction: the shared tab may already be gone.
  content::WebContents* dummy_contents_;
  content::WebContents* shared_contents_;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

#endif  // BROWSER_UI_TABS_SHARED_PINNED_TAB_DUMMY_VIEW_H_
