/*
 * Decides during a navigation whether to offer a site off the record. Listed URLs are caught
 * before the request and at each redirect, and other sites can ask through a response header. Both
 * routes end in MaybeShowInterstitial, which either cancels the navigation with the interstitial
 * or, if the stored choice is "always", turns the mode on and holds the navigation until the scope
 * answers. The flags in the tab's storage link this navigation to the reload that follows the
 * user's choice and prevent a second offer.
 */
#include "components/request_otr/browser/request_otr_navigation_throttle.h"

#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "components/constants/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/request_otr/browser/request_otr_blocking_page.h"
#include "components/request_otr/browser/request_otr_controller_client.h"
#include "components/request_otr/browser/request_otr_service.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "components/security_interstitials/content/security_interstitial_tab_helper.h"
#include "content/public/browser/navigation_handle.h"
#include "content/public/browser/web_contents.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"

namespace request_otr {

// One list item equal to "1" is enough: "0, 1" asks, while "10", "1;x" and an empty value do not.
bool RequestOTRHeaderValueAsksOTR(std::string_view value) {
  for (std::string_view part : base::SplitStringPiece(
           value, ",", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    if (base::EqualsCaseInsensitiveASCII(part, "1")) {
      return true;
    }
  }
  return false;
}

bool ResponseAsksOTR(const net::HttpResponseHeaders* headers) {
  if (!headers) {
    return false;
  }
  // Repeated header lines are joined with commas, which is why the value is then read as a list.
  std::optional<std::string> value =
      headers->GetNormalizedHeader(kRequestOTRHeader);
  return value && RequestOTRHeaderValueAsksOTR(*value);
}

RequestOTRNavigationThrottle::RequestOTRNavigationThrottle(
    content::NavigationThrottleRegistry& registry,
    RequestOTRService* request_otr_service,
    ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
    PrefService* prefs,
    const std::string& locale)
    : content::NavigationThrottle(registry),
      request_otr_service_(request_otr_service),
      ephemeral_storage_service_(ephemeral_storage_service),
      prefs_(prefs),
      locale_(locale) {}

RequestOTRNavigationThrottle::~RequestOTRNavigationThrottle() = default;

content::NavigationThrottle::ThrottleCheckResult
RequestOTRNavigationThrottle::WillStartRequest() {
  content::NavigationHandle* handle = navigation_handle();
  content::WebContents* contents = handle->GetWebContents();
  // Subframes are let through, since the offer concerns the tab as a whole.
  if (!contents || !handle->IsInMainFrame()) {
    return PROCEED;
  }
  RequestOTRTabStorage* storage = GetOrCreateRequestOTRTabStorage(contents);
  // The decided flag is set just before the reload that follows a choice; without this test that
  // reload would bring the interstitial straight back.
  if (!storage || storage->decided() || storage->requested_otr()) {
    return PROCEED;
  }
  // The service is called without a null check, so the throttle needs one; the ephemeral storage
  // service and the prefs may be null.
  if (request_otr_service_->ShouldOfferOTR(handle->GetURL())) {
    return MaybeShowInterstitial();
  }
  return PROCEED;
}

content::NavigationThrottle::ThrottleCheckResult
RequestOTRNavigationThrottle::WillRedirectRequest() {
  // The handle already has the redirect's new URL, so a listed site is also caught when an
  // unlisted one leads to it.
  return WillStartRequest();
}

content::NavigationThrottle::ThrottleCheckResult
RequestOTRNavigationThrottle::WillProcessResponse() {
  content::NavigationHandle* handle = navigation_handle();
  content::WebContents* contents = handle->GetWebContents();
  if (!contents || handle->IsSameDocument() ||
      handle->GetNetErrorCode() != net::OK) {
    return PROCEED;
  }
  // Looks the storage up without creating it: a tab that has none has no flags to honour, and the
  // header is still checked.
  RequestOTRTabStorage* storage = RequestOTRTabStorage::FromWebContents(contents);
  if (storage) {
    // A choice covers one load. Clearing it here lets a later navigation to a listed site be
    // offered again.
    storage->set_decided(false);
    // Off the record already, or asked once in this tab.
    if (storage->interstitial_shown() || storage->requested_otr()) {
      return PROCEED;
    }
  }
  if (ResponseAsksOTR(handle->GetResponseHeaders())) {
    return MaybeShowInterstitial();
  }
  return PROCEED;
}

const char* RequestOTRNavigationThrottle::GetNameForLogging() {
  return "RequestOTRNavigationThrottle";
}

content::NavigationThrottle::ThrottleCheckResult
RequestOTRNavigationThrottle::MaybeShowInterstitial() {
  content::NavigationHandle* handle = navigation_handle();
  content::WebContents* contents = handle->GetWebContents();
  RequestOTRTabStorage* storage = GetOrCreateRequestOTRTabStorage(contents);
  // Without ephemeral storage there is no mode to offer, so the page loads normally.
  if (!storage || !ephemeral_storage_service_) {
    return PROCEED;
  }
  const GURL url = handle->GetURL();
  // With no prefs, no choice can have been stored, so the user is asked.
  if (prefs_ && prefs_->GetInteger(kRequestOTRActionOption) ==
                    static_cast<int>(RequestOTRActionOption::kAlways)) {
    // Held until 1PES is on (or refused), then let go: a reload while the
    // navigation runs would load the page twice.
    scope_answered_ = false;
    EnterRequestedOTR(contents, ephemeral_storage_service_, url)
        ->RunWhenReady(base::BindOnce(&RequestOTRNavigationThrottle::OnScopeReady,
                                      weak_factory_.GetWeakPtr()));
    // RunWhenReady may call back before it returns. The navigation has not been deferred then, so
    // it simply goes on.
    if (scope_answered_) {
      return PROCEED;
    }
    // Set only once deferral is certain, so that an early OnScopeReady does not call Resume on a
    // navigation that is still running.
    waiting_for_scope_ = true;
    return DEFER;
  }
  auto page = std::make_unique<RequestOTRBlockingPage>(
      contents, url,
      std::make_unique<RequestOTRControllerClient>(
          contents, url, ephemeral_storage_service_, prefs_, locale_));
  // The HTML has to be taken before the page is moved away below.
  std::string html = page->GetHTMLContents();
  // From now on a response header cannot bring up the page again in this tab; the check of listed
  // URLs does not look at this flag.
  storage->set_interstitial_shown();
  // The tab helper takes over the page and keeps it alive to receive the user's commands.
  security_interstitials::SecurityInterstitialTabHelper::AssociateBlockingPage(
      handle, std::move(page));
  // The navigation ends as a blocked request, with the interstitial's HTML shown as its error
  // page.
  return ThrottleCheckResult(CANCEL, net::ERR_BLOCKED_BY_CLIENT,
                             std::move(html));
}

// The answer itself is not used: the navigation goes on even if 1PES was refused.
void RequestOTRNavigationThrottle::OnScopeReady(bool enabled) {
  scope_answered_ = true;
  if (waiting_for_scope_) {
    // Cleared before Resume, which comes last because the navigation may move on and destroy this
    // throttle.
    waiting_for_scope_ = false;
    Resume();
  }
}

}  // namespace request_otr
