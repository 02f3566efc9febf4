#include "content/public/test/navigation_simulator.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/web_contents.h"

namespace content {

NavigationSimulator::NavigationSimulator(WebContents* contents, const GURL& url)
    : contents_(contents),
      registry_(std::make_unique<NavigationThrottleRegistry>(this)),
      redirect_chain_{url} {}

NavigationSimulator::~NavigationSimulator() = default;

int NavigationSimulator::GetFrameTreeNodeId() const {
  // A subframe's node is the main frame's next one.
  return contents_->GetPrimaryMainFrameTreeNodeId() +
         (is_in_main_frame_ ? 0 : 1);
}

std::optional<NavigationSimulator::Result> NavigationSimulator::Start(
    ContentBrowserClient* client) {
  if (is_in_main_frame_ && with_entry_) {
    entry_id_ = contents_->GetController()
                    .CreatePendingEntry(GetURL(), transition_, referrer_)
                    ->GetUniqueID();
  }
  if (client) {
    client->CreateThrottlesForNavigation(*registry_);
  }
  return RunEvent(&NavigationThrottleRegistry::WillStartRequest);
}

std::optional<NavigationSimulator::Result> NavigationSimulator::Redirect(
    const GURL& url) {
  redirect_chain_.push_back(url);
  return RunEvent(&NavigationThrottleRegistry::WillRedirectRequest);
}

std::optional<NavigationSimulator::Result>
NavigationSimulator::ReadyToCommit() {
  return RunEvent(&NavigationThrottleRegistry::WillProcessResponse);
}

void NavigationSimulator::Commit() {
  CHECK(!ended_ && !registry_->is_deferred());
  committed_ = true;
  NavigationEntry* pending = contents_->GetController().GetPendingEntry();
  if (entry_id_ != 0 && pending && pending->GetUniqueID() == entry_id_) {
    contents_->GetController().CommitPendingEntry(this);
  } else {
    contents_->DidFinishNavigation(this);
  }
}

std::optional<NavigationSimulator::Result> NavigationSimulator::RunEvent(
    Event event) {
  CHECK(!ended_);
  last_result_.reset();
  (registry_.get()->*event)(
      base::BindOnce(&NavigationSimulator::OnResult, base::Unretained(this)));
  return last_result_;
}

void NavigationSimulator::OnResult(Result result) {
  if (result.action() != NavigationThrottle::PROCEED) {
    ended_ = true;
    NavigationEntry* pending = contents_->GetController().GetPendingEntry();
    if (pending && pending->GetUniqueID() == entry_id_) {
      contents_->GetController().DiscardPendingEntry();
    }
  }
  last_result_ = std::move(result);
}

}  // namespace content
