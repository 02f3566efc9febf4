// Skips tracking redirectors in a tab's main frame: at the start and at each
// redirect of a navigation, when the profile's debounce service names a
// destination for the URL, the navigation is cancelled (-3) and the
// destination opened in the same tab as a client redirect, so the
// redirector is never contacted. A chain is not debounced to one host twice.
//
//   DebounceNavigationThrottle::MaybeCreateThrottleFor(
//       registry, DebounceServiceFactory::GetForBrowserContext(context));
//
// Threading: the UI thread; lives as long as its navigation.

#ifndef COMPONENTS_DEBOUNCE_CONTENT_BROWSER_DEBOUNCE_NAVIGATION_THROTTLE_H_
#define COMPONENTS_DEBOUNCE_CONTENT_BROWSER_DEBOUNCE_NAVIGATION_THROTTLE_H_

#include "content/public/browser/navigation_throttle.h"

namespace debounce {

class DebounceService;

class DebounceNavigationThrottle : public content::NavigationThrottle {
 public:
  // `debounce_service` outlives the navigation (it is its profile's).
  DebounceNavigationThrottle(content::NavigationThrottleRegistry& registry,
                             DebounceService* debounce_service);
  ~DebounceNavigationThrottle() override;

  // Adds a throttle unless there is no service or its profile has
  // "pelva.debounce.enabled" off.
  static void MaybeCreateThrottleFor(
      content::NavigationThrottleRegistry& registry,
      DebounceService* debounce_service);

  // content::NavigationThrottle:
  ThrottleCheckResult WillStartRequest() override;
  ThrottleCheckResult WillRedirectRequest() override;
  const char* GetNameForLogging() override;

 private:
  ThrottleCheckResult MaybeRedirect();

  DebounceService* const debounce_service_;
};

}  // namespace debounce

#endif  // COMPONENTS_DEBOUNCE_CONTENT_BROWSER_DEBOUNCE_NAVIGATION_THROTTLE_H_
