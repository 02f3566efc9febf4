// Shows the leave-off-the-record notice on every page a tab browsing off
// the record finishes loading; a tab without an infobar manager shows none.
//
//   RequestOTRTabHelper::MaybeCreateForWebContents(contents);
//
// Threading: the UI thread. Made by the tab set-up while the feature is on;
// dies with the tab.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_TAB_HELPER_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_TAB_HELPER_H_

#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

namespace request_otr {

class RequestOTRTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<RequestOTRTabHelper> {
 public:
  RequestOTRTabHelper(const RequestOTRTabHelper&) = delete;
  RequestOTRTabHelper& operator=(const RequestOTRTabHelper&) = delete;
  ~RequestOTRTabHelper() override;

  // Nothing while "PelvaRequestOTRTab" is off.
  static void MaybeCreateForWebContents(content::WebContents* contents);

  // content::WebContentsObserver:
  void DidFinishNavigation(content::NavigationHandle* handle) override;

 private:
  friend class content::WebContentsUserData<RequestOTRTabHelper>;
  explicit RequestOTRTabHelper(content::WebContents* contents);

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

// Whether the tab's visits are kept out of history: it browses off the
// record. The history recording asks this through its hook.
bool ShouldSkipHistoryForTab(content::WebContents* contents);

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_TAB_HELPER_H_
