/*
 * Asks a navigation's throttles, in the order they were added, whether an event may go on, and
 * reports one result for it. Each event method of the registry gives Run() a pointer to the
 * matching throttle method, and Continue() walks the list until an answer other than PROCEED. A
 * DEFER parks the walk, keeping event_, next_ and done_, until the same throttle calls Resume() or
 * CancelDeferredNavigation().
 */
#include "content/public/browser/navigation_throttle.h"

#include <utility>

#include "base/check.h"
#include "content/public/browser/navigation_throttle_registry.h"

namespace content {

namespace {
constexpr int kNetOk = 0;
constexpr int kNetErrAborted = -3;
}  // namespace

// Picks the error from the action alone: PROCEED and DEFER carry 0, while another action such as
// CANCEL carries -3. A plain "return PROCEED;" in a throttle is converted through this
// constructor.
NavigationThrottle::ThrottleCheckResult::ThrottleCheckResult(
    ThrottleAction action)
    : ThrottleCheckResult(action,
                          action == PROCEED || action == DEFER
                              ? kNetOk
                              : kNetErrAborted) {}

NavigationThrottle::ThrottleCheckResult::ThrottleCheckResult(
    ThrottleAction action,
    int net_error_code)
    : ThrottleCheckResult(action, net_error_code, std::nullopt) {}

NavigationThrottle::ThrottleCheckResult::ThrottleCheckResult(
    ThrottleAction action,
    int net_error_code,
    std::optional<std::string> error_page_content)
    : action_(action),
      net_error_code_(net_error_code),
      error_page_content_(std::move(error_page_content)) {}

NavigationThrottle::NavigationThrottle(NavigationThrottleRegistry& registry)
    : registry_(registry) {}

NavigationThrottle::~NavigationThrottle() = default;

// This and the defaults below let the event pass, so a subclass overrides only the events it wants
// to judge.
NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillStartRequest() {
  return PROCEED;
}
NavigationThrottle::ThrottleCheckResult
NavigationThrottle::WillRedirectRequest() {
  return PROCEED;
}
NavigationThrottle::ThrottleCheckResult NavigationThrottle::WillFailRequest() {
  return PROCEED;
}
NavigationThrottle::ThrottleCheckResult
NavigationThrottle::WillProcessResponse() {
  return PROCEED;
}
NavigationThrottle::ThrottleCheckResult
NavigationThrottle::WillCommitWithoutUrlLoader() {
  return PROCEED;
}

NavigationHandle* NavigationThrottle::navigation_handle() const {
  return &registry_.GetNavigationHandle();
}

void NavigationThrottle::Resume() {
  registry_.ResumeFrom(this);
}

void NavigationThrottle::CancelDeferredNavigation(ThrottleCheckResult result) {
  registry_.CancelFrom(this, std::move(result));
}

NavigationThrottleRegistry::NavigationThrottleRegistry(NavigationHandle* handle)
    : handle_(handle) {}

NavigationThrottleRegistry::~NavigationThrottleRegistry() = default;

void NavigationThrottleRegistry::AddThrottle(
    std::unique_ptr<NavigationThrottle> throttle) {
  // Continue() calls through each entry without a null check.
  CHECK(throttle);
  throttles_.push_back(std::move(throttle));
}

void NavigationThrottleRegistry::WillStartRequest(ResultCallback done) {
  Run(&NavigationThrottle::WillStartRequest, std::move(done));
}

void NavigationThrottleRegistry::WillRedirectRequest(ResultCallback done) {
  Run(&NavigationThrottle::WillRedirectRequest, std::move(done));
}

void NavigationThrottleRegistry::WillFailRequest(ResultCallback done) {
  Run(&NavigationThrottle::WillFailRequest, std::move(done));
}

void NavigationThrottleRegistry::WillProcessResponse(ResultCallback done) {
  Run(&NavigationThrottle::WillProcessResponse, std::move(done));
}

void NavigationThrottleRegistry::Run(Event event, ResultCallback done) {
  // Starting an event while a throttle defers would overwrite next_ and done_, and the waiting
  // caller would never get its result.
  CHECK(!deferring_);
  event_ = event;
  next_ = 0;
  done_ = std::move(done);
  Continue();
}

void NavigationThrottleRegistry::Continue() {
  while (next_ < throttles_.size()) {
    // The position moves on before the throttle is asked, so a resume continues with the following
    // one. If the first of two throttles defers, next_ is already 1 and only the second is still
    // to be asked.
    NavigationThrottle* throttle = throttles_[next_++].get();
    NavigationThrottle::ThrottleCheckResult result = (throttle->*event_)();
    if (result.action() == NavigationThrottle::PROCEED) {
      continue;
    }
    if (result.action() == NavigationThrottle::DEFER) {
      // Set only once the throttle has returned DEFER. Calling Resume() from inside the event
      // method therefore fails the CHECK in ResumeFrom(), as deferring_ is still null.
      deferring_ = throttle;
      return;
    }
    // The first final answer ends the event; later throttles are not asked.
    std::move(done_).Run(std::move(result));
    return;
  }
  // Also reached with no throttles at all, so an empty registry proceeds at once.
  std::move(done_).Run(NavigationThrottle::PROCEED);
}

void NavigationThrottleRegistry::ResumeFrom(NavigationThrottle* throttle) {
  CHECK_EQ(deferring_, throttle);
  // Cleared before going on, since a later throttle may defer in turn, and since the callback may
  // start the next event, which requires it to be null.
  deferring_ = nullptr;
  Continue();
}

void NavigationThrottleRegistry::CancelFrom(
    NavigationThrottle* throttle,
    NavigationThrottle::ThrottleCheckResult result) {
  CHECK_EQ(deferring_, throttle);
  // To let the event go on, a throttle uses Resume(), which still asks the rest; PROCEED here
  // would skip them. DEFER would report an event as finished that is not decided.
  CHECK_NE(result.action(), NavigationThrottle::PROCEED);
  CHECK_NE(result.action(), NavigationThrottle::DEFER);
  deferring_ = nullptr;
  std::move(done_).Run(std::move(result));
}

}  // namespace content
