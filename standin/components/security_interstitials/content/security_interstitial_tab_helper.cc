/*
 * Keeps a tab's interstitial page alive and passes script commands to it. AssociateBlockingPage
 * stores the page along with the navigation it was made for, and DidFinishNavigation lets both go
 * once a different navigation replaces the main document.
 */
#include "components/security_interstitials/content/security_interstitial_tab_helper.h"

#include <utility>

#include "base/check.h"
#include "base/task/sequenced_task_runner.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"

namespace security_interstitials {

SecurityInterstitialTabHelper::SecurityInterstitialTabHelper(
    content::WebContents* contents)
    : content::WebContentsObserver(contents),
      content::WebContentsUserData<SecurityInterstitialTabHelper>(*contents) {}

SecurityInterstitialTabHelper::~SecurityInterstitialTabHelper() = default;

// static
void SecurityInterstitialTabHelper::AssociateBlockingPage(
    content::NavigationHandle* handle,
    std::unique_ptr<SecurityInterstitialPage> page) {
  content::WebContents* contents = handle->GetWebContents();
  CHECK(contents);
  // Does nothing when the tab already has a helper, so the lookup below finds one either way.
  CreateForWebContents(contents);
  SecurityInterstitialTabHelper* helper = FromWebContents(contents);
  // Deletes a page the helper may still hold from an earlier navigation.
  helper->page_ = std::move(page);
  helper->page_navigation_ = handle;
}

void SecurityInterstitialTabHelper::HandleCommand(const std::string& command) {
  if (page_) {
    page_->CommandReceived(command);
  }
}

// The page's own navigation is skipped, since its finish must not remove the page. Subframe,
// uncommitted and same-document navigations leave the tab's document in place, so they keep the
// page too.
void SecurityInterstitialTabHelper::DidFinishNavigation(
    content::NavigationHandle* handle) {
  // Another page took the tab's main frame: the interstitial is gone.
  if (handle != page_navigation_ && handle->IsInPrimaryMainFrame() &&
      handle->HasCommitted() && !handle->IsSameDocument()) {
    // Later: the page may be the one whose command started this navigation.
    base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(
        FROM_HERE, std::move(page_));
    // `page_` is already null after the move, so commands arriving before the deletion task runs
    // are dropped.
    page_navigation_ = nullptr;
  }
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(SecurityInterstitialTabHelper);

}  // namespace security_interstitials
