// A step a navigation passes at each of its events (start, each redirect,
// failure, response, commit without a loader): it lets the navigation go on,
// holds it until Resume(), or ends it with a net error and, optionally, the
// HTML of the error page to show.
//
//   class MyThrottle : public content::NavigationThrottle {
//     ThrottleCheckResult WillStartRequest() override { return PROCEED; }
//     const char* GetNameForLogging() override { return "MyThrottle"; }
//   };
//   registry.AddThrottle(std::make_unique<MyThrottle>(registry));
//
// Threading: the UI thread. A throttle lives as long as its navigation.

#ifndef STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_THROTTLE_H_
#define STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_THROTTLE_H_

#include <optional>
#include <string>

namespace content {

class NavigationHandle;
class NavigationThrottleRegistry;

class NavigationThrottle {
 public:
  enum ThrottleAction {
    PROCEED,
    // Held until Resume() or CancelDeferredNavigation().
    DEFER,
    CANCEL,
    CANCEL_AND_IGNORE,
    BLOCK_REQUEST,
  };

  // Copyable value.
  class ThrottleCheckResult {
   public:
    // NOLINTNEXTLINE: an action converts, as the platform's callers rely on.
    ThrottleCheckResult(ThrottleAction action);
    ThrottleCheckResult(ThrottleAction action, int net_error_code);
    ThrottleCheckResult(ThrottleAction action,
                        int net_error_code,
                        std::optional<std::string> error_page_content);

    ThrottleAction action() const { return action_; }
    // 0 (OK) for PROCEED and DEFER; -3 (aborted) for a cancel without one.
    int net_error_code() const { return net_error_code_; }
    const std::optional<std::string>& error_page_content() const {
      return error_page_content_;
    }

   private:
    ThrottleAction action_;
    int net_error_code_;
    std::optional<std::string> error_page_content_;
  };

  // `registry` outlives the throttle (it owns it).
  explicit NavigationThrottle(NavigationThrottleRegistry& registry);
  NavigationThrottle(const NavigationThrottle&) = delete;
  NavigationThrottle& operator=(const NavigationThrottle&) = delete;
  virtual ~NavigationThrottle();

  virtual ThrottleCheckResult WillStartRequest();
  virtual ThrottleCheckResult WillRedirectRequest();
  virtual ThrottleCheckResult WillFailRequest();
  virtual ThrottleCheckResult WillProcessResponse();
  virtual ThrottleCheckResult WillCommitWithoutUrlLoader();
  virtual const char* GetNameForLogging() = 0;

  NavigationHandle* navigation_handle() const;

 protected:
  // REQUIRES: this throttle deferred the current event. The navigation goes
  // on with the next throttle.
  void Resume();
  // REQUIRES: as for Resume(). Ends the navigation with `result`.
  void CancelDeferredNavigation(ThrottleCheckResult result);

 private:
  NavigationThrottleRegistry& registry_;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_BROWSER_NAVIGATION_THROTTLE_H_
