/*
 * Sends a main-frame navigation straight to the destination that DebounceService finds for its
 * URL. The start and each redirect both go through MaybeRedirect, which cancels the navigation and
 * posts a task that opens the destination in the same tab. DebounceTabStorage holds the hosts
 * already debounced to, so that two rules cannot send the tab back and forth; WillStartRequest
 * empties it when a new chain begins.
 */
#include "components/debounce/content/browser/debounce_navigation_throttle.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/sequenced_task_runner.h"
#include "components/constants/pref_names.h"
#include "components/debounce/content/browser/debounce_tab_storage.h"
#include "components/debounce/core/browser/debounce_service.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "ui/base/page_transition_types.h"

namespace debounce {

namespace {

void OpenInTab(base::WeakPtr<content::WebContents> contents,
               const content::OpenURLParams& params) {
  // The tab may have closed since the navigation was cancelled.
  if (contents) {
    contents->OpenURL(params);
  }
}

}  // namespace

DebounceNavigationThrottle::DebounceNavigationThrottle(
    content::NavigationThrottleRegistry& registry,
    DebounceService* debounce_service)
    : content::NavigationThrottle(registry),
      debounce_service_(debounce_service) {}

DebounceNavigationThrottle::~DebounceNavigationThrottle() = default;

// static
void DebounceNavigationThrottle::MaybeCreateThrottleFor(
    content::NavigationThrottleRegistry& registry,
    DebounceService* debounce_service) {
  if (!debounce_service || !debounce_service->prefs() ||
      !debounce_service->prefs()->GetBoolean(kDebounceEnabled)) {
    return;
  }
  registry.AddThrottle(
      std::make_unique<DebounceNavigationThrottle>(registry, debounce_service));
}

content::NavigationThrottle::ThrottleCheckResult
DebounceNavigationThrottle::WillStartRequest() {
  content::NavigationHandle* handle = navigation_handle();
  content::WebContents* contents = handle->GetWebContents();
  const int entry_id = handle->GetNavigationEntryId();
  // With an id of 0 there is no entry whose transition could be read, so the host list is left as
  // it is.
  if (handle->IsInMainFrame() && contents && entry_id != 0) {
    content::NavigationEntry* entry =
        contents->GetController().GetEntryWithUniqueID(entry_id);
    // A navigation that is not a redirect starts a new chain.
    if (entry && (entry->GetTransitionType() &
                  ui::PAGE_TRANSITION_IS_REDIRECT_MASK) == 0) {
      DebounceTabStorage::CreateForWebContents(contents);
      DebounceTabStorage::FromWebContents(contents)->debounced_hosts().clear();
    }
  }
  return MaybeRedirect();
}

content::NavigationThrottle::ThrottleCheckResult
DebounceNavigationThrottle::WillRedirectRequest() {
  return MaybeRedirect();
}

const char* DebounceNavigationThrottle::GetNameForLogging() {
  return "DebounceNavigationThrottle";
}

content::NavigationThrottle::ThrottleCheckResult
DebounceNavigationThrottle::MaybeRedirect() {
  content::NavigationHandle* handle = navigation_handle();
  content::WebContents* contents = handle->GetWebContents();
  if (!handle->IsInMainFrame() || !contents) {
    return PROCEED;
  }
  const GURL original = handle->GetURL();
  GURL destination;
  if (!debounce_service_->Debounce(original, &destination)) {
    return PROCEED;
  }
  // Without storage the hosts of a chain cannot be tracked, so the navigation goes on unchanged.
  DebounceTabStorage* storage = DebounceTabStorage::FromWebContents(contents);
  if (!storage) {
    return PROCEED;
  }
  std::vector<std::string>& hosts = storage->debounced_hosts();
  const std::string host(destination.host_piece());
  // Each host is debounced to once per chain: after a hop to host a and one to host b, a second
  // hop to a is not made and the navigation proceeds.
  if (std::ranges::find(hosts, host) != hosts.end()) {
    return PROCEED;
  }
  hosts.push_back(host);
  VLOG(1) << "Debouncing rule applied: " << original << " -> " << destination;

  // Starts from the cancelled navigation's own properties; the address, transition and redirect
  // chain are then replaced.
  content::OpenURLParams params =
      content::OpenURLParams::FromNavigationHandle(handle);
  params.url = destination;
  // The redirect flag matters to WillStartRequest: the new navigation then does not count as a
  // fresh chain, and the host list survives.
  params.transition = ui::PageTransitionFromInt(
      ui::PAGE_TRANSITION_LINK | ui::PAGE_TRANSITION_CLIENT_REDIRECT);
  params.redirect_chain.clear();
  // Posted, so that CANCEL is returned before the tab starts its next navigation.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&OpenInTab, contents->GetWeakPtr(), std::move(params)));
  return content::NavigationThrottle::ThrottleCheckResult(CANCEL, -3);
}

}  // namespace debounce
