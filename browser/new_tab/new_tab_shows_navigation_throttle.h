// Turns a navigation to the new tab page into a load of the home page when
// the profile chose the home page for new tabs: the navigation is cancelled
// and the home page loads in the same tab from a posted task.
//
//   pelva::NewTabShowsNavigationThrottle::MaybeCreateThrottleFor(registry);
//
// Threading: the UI thread. Lives as long as its navigation; the posted load
// runs only while the throttle does.

#ifndef BROWSER_NEW_TAB_NEW_TAB_SHOWS_NAVIGATION_THROTTLE_H_
#define BROWSER_NEW_TAB_NEW_TAB_SHOWS_NAVIGATION_THROTTLE_H_

#include "base/memory/weak_ptr.h"
#include "content/public/browser/navigation_throttle.h"
#include "url/gurl.h"

namespace content {
class NavigationThrottleRegistry;
}

namespace pelva {

class NewTabShowsNavigationThrottle : public content::NavigationThrottle {
 public:
  // Adds a throttle for a new tab page navigation of a regular profile's tab.
  static void MaybeCreateThrottleFor(
      content::NavigationThrottleRegistry& registry);

  explicit NewTabShowsNavigationThrottle(
      content::NavigationThrottleRegistry& registry);
  NewTabShowsNavigationThrottle(const NewTabShowsNavigationThrottle&) = delete;
  NewTabShowsNavigationThrottle& operator=(
      const NewTabShowsNavigationThrottle&) = delete;
  ~NewTabShowsNavigationThrottle() override;

  ThrottleCheckResult WillStartRequest() override;
  const char* GetNameForLogging() override;

 private:
  void LoadNewTabOptionURL();

  GURL new_tab_options_url_;
  base::WeakPtrFactory<NewTabShowsNavigationThrottle> weak_factory_{this};
};

}  // namespace pelva

#endif  // BROWSER_NEW_TAB_NEW_TAB_SHOWS_NAVIGATION_THROTTLE_H_
