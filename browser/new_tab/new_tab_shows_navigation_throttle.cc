/*
 * Decides in two steps whether a new tab page navigation goes on. MaybeCreateThrottleFor() looks
 * only at the tab, the profile and the URL; the user's choice is read later, in
 * WillStartRequest(), which either proceeds or cancels and posts LoadNewTabOptionURL().
 */
#include "browser/new_tab/new_tab_shows_navigation_throttle.h"

#include <memory>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "browser/new_tab/new_tab_shows_options.h"
#include "chrome/browser/profiles/profile.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/web_contents.h"
#include "net/base/net_errors.h"

namespace pelva {

namespace {

Profile* ProfileOf(content::NavigationHandle& handle) {
  return Profile::FromBrowserContext(
      handle.GetWebContents()->GetBrowserContext());
}

}  // namespace

// static
void NewTabShowsNavigationThrottle::MaybeCreateThrottleFor(
    content::NavigationThrottleRegistry& registry) {
  content::NavigationHandle& handle = registry.GetNavigationHandle();
  // The WebContents check must come first, since ProfileOf() dereferences it.
  if (!handle.GetWebContents() || !ProfileOf(handle)->IsRegularProfile() ||
      !HasNewTabPageOrigin(handle.GetURL())) {
    return;
  }
  registry.AddThrottle(
      std::make_unique<NewTabShowsNavigationThrottle>(registry));
}

NewTabShowsNavigationThrottle::NewTabShowsNavigationThrottle(
    content::NavigationThrottleRegistry& registry)
    : content::NavigationThrottle(registry) {}

NewTabShowsNavigationThrottle::~NewTabShowsNavigationThrottle() = default;

content::NavigationThrottle::ThrottleCheckResult
NewTabShowsNavigationThrottle::WillStartRequest() {
  Profile* profile = ProfileOf(*navigation_handle());
  if (NewTabShowsDashboard(profile)) {
    return PROCEED;
  }
  // Kept in a member for the posted task, so a preference changed in between does not alter which
  // page loads.
  new_tab_options_url_ = GetNewTabHomepageURL(profile);
  // The load must not start from inside the navigation it replaces.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&NewTabShowsNavigationThrottle::LoadNewTabOptionURL,
                     weak_factory_.GetWeakPtr()));
  // With ERR_ABORTED the cancelled navigation ends without committing an error page over the tab.
  return ThrottleCheckResult(CANCEL, net::ERR_ABORTED);
}

const char* NewTabShowsNavigationThrottle::GetNameForLogging() {
  return "NewTabShowsNavigationThrottle";
}

// The weak pointer drops the task once the throttle is gone, so the navigation handle is still
// there to use.
void NewTabShowsNavigationThrottle::LoadNewTabOptionURL() {
  navigation_handle()->GetWebContents()->GetController().LoadURL(
      new_tab_options_url_);
}

}  // namespace pelva
