/*
 * Steps a navigation through its throttle events by hand: each step passes the matching registry
 * method to Run, which fires it and returns the latest result. Start comes first, since only it
 * calls StartThrottling.
 */
#include "content/public/test/navigation_simulator.h"

#include "base/check.h"
#include "base/functional/callback.h"
#include "content/public/browser/navigation_throttle_registry.h"

namespace content {

NavigationSimulator::NavigationSimulator(WebContents* contents, const GURL& url)
    : NavigationRequest(contents, url) {}

NavigationSimulator::~NavigationSimulator() = default;

std::optional<NavigationSimulator::Result> NavigationSimulator::Start(
    ContentBrowserClient* client) {
  StartThrottling(client);
  return Run(&NavigationThrottleRegistry::WillStartRequest);
}

std::optional<NavigationSimulator::Result> NavigationSimulator::Redirect(
    const GURL& url) {
  add_redirect(url);
  return Run(&NavigationThrottleRegistry::WillRedirectRequest);
}

std::optional<NavigationSimulator::Result>
NavigationSimulator::ReadyToCommit() {
  return Run(&NavigationThrottleRegistry::WillProcessResponse);
}

void NavigationSimulator::Commit() {
  // Stops the test if the navigation has ended or a throttle still defers it.
  CHECK(!ended() && !registry().is_deferred());
  CommitNavigation();
}

std::optional<NavigationSimulator::Result> NavigationSimulator::Run(
    Event event) {
  // The completion closure is null, so the outcome is read from last_result() instead.
  RunEvent(event, base::OnceClosure());
  return last_result();
}

}  // namespace content
