// The throttles of one navigation, and what runs them: at each event every
// throttle is asked in the order added until one does not proceed. A
// deferring throttle holds the event until it resumes (the rest are then
// asked) or cancels; the navigation learns the outcome through the
// callback given to the event.
//
//   content::NavigationThrottleRegistry registry(&handle);
//   client->CreateThrottlesForNavigation(registry);
//   registry.WillStartRequest(base::BindOnce(&OnChecked));
//
// Threading: the UI thread. Owned by its navigation; owns its throttles.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_THROTTLE_REGISTRY_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_THROTTLE_REGISTRY_H_

#include <cstddef>
#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "content/public/browser/navigation_throttle.h"

namespace content {

class NavigationHandle;

class NavigationThrottleRegistry {
 public:
  using ResultCallback =
      base::OnceCallback<void(NavigationThrottle::ThrottleCheckResult)>;

  // `handle` outlives the registry.
  explicit NavigationThrottleRegistry(NavigationHandle* handle);
  NavigationThrottleRegistry(const NavigationThrottleRegistry&) = delete;
  NavigationThrottleRegistry& operator=(const NavigationThrottleRegistry&) =
      delete;
  ~NavigationThrottleRegistry();

  NavigationHandle& GetNavigationHandle() { return *handle_; }
  void AddThrottle(std::unique_ptr<NavigationThrottle> throttle);
  size_t throttle_count() const { return throttles_.size(); }

  // Each runs the event through the throttles; `done` gets PROCEED when all
  // proceeded, else the first other answer (a deferred event's later
  // cancel). Runs `done` before returning unless a throttle defers.
  // REQUIRES: no event is deferred.
  void WillStartRequest(ResultCallback done);
  void WillRedirectRequest(ResultCallback done);
  void WillFailRequest(ResultCallback done);
  void WillProcessResponse(ResultCallback done);

  bool is_deferred() const { return deferring_ != nullptr; }

 private:
  friend class NavigationThrottle;
  using Event = NavigationThrottle::ThrottleCheckResult (
      NavigationThrottle::*)();

  void Run(Event event, ResultCallback done);
  // Asks the throttles from `next_` on.
  void Continue();
  void ResumeFrom(NavigationThrottle* throttle);
  void CancelFrom(NavigationThrottle* throttle,
                  NavigationThrottle::ThrottleCheckResult result);

  NavigationHandle* const handle_;
  std::vector<std::unique_ptr<NavigationThrottle>> throttles_;
  Event event_ = nullptr;
  size_t next_ = 0;
  NavigationThrottle* deferring_ = nullptr;
  ResultCallback done_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_THROTTLE_REGISTRY_H_
