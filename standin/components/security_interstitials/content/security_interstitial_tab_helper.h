// Each tab's interstitial pages: the page a throttle made for a navigation
// it cancelled is the tab's blocking page until a later navigation commits
// (it is then deleted by a task, as a command of its own may have started
// that navigation), and the commands the page's script sends reach it.
//
//   SecurityInterstitialTabHelper::AssociateBlockingPage(handle,
//                                                        std::move(page));
//   helper->HandleCommand("1");
//
// Threading: the UI thread. Made on first association; dies with the tab.

#ifndef STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_TAB_HELPER_H_
#define STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_TAB_HELPER_H_

#include <memory>
#include <string>

#include "components/security_interstitials/content/security_interstitial_page.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

namespace content {
class NavigationHandle;
}

namespace security_interstitials {

class SecurityInterstitialTabHelper
    : public content::WebContentsObserver,
      public content::WebContentsUserData<SecurityInterstitialTabHelper> {
 public:
  SecurityInterstitialTabHelper(const SecurityInterstitialTabHelper&) = delete;
  SecurityInterstitialTabHelper& operator=(
      const SecurityInterstitialTabHelper&) = delete;
  ~SecurityInterstitialTabHelper() override;

  // REQUIRES: `handle` is a navigation of a tab.
  static void AssociateBlockingPage(
      content::NavigationHandle* handle,
      std::unique_ptr<SecurityInterstitialPage> page);

  // The page shown in the tab; null when none.
  SecurityInterstitialPage* GetBlockingPage() const { return page_.get(); }
  // Hands `command` to the shown page; nothing without one.
  void HandleCommand(const std::string& command);

  // content::WebContentsObserver:
  void DidFinishNavigation(content::NavigationHandle* handle) override;

 private:
  friend class content::WebContentsUserData<SecurityInterstitialTabHelper>;
  explicit SecurityInterstitialTabHelper(content::WebContents* contents);

  std::unique_ptr<SecurityInterstitialPage> page_;
  // The navigation `page_` was made for; compared, never used.
  const content::NavigationHandle* page_navigation_ = nullptr;

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace security_interstitials

#endif  // STANDIN_COMPONENTS_SECURITY_INTERSTITIALS_CONTENT_SECURITY_INTERSTITIAL_TAB_HELPER_H_
