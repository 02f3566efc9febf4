// Offers, on an interstitial, to open a site off the record: at the start
// (and each redirect) of a top-level navigation to a site the request-OTR
// rules name, and at the response of one whose "Request-OTR" header asks
// for it (once per tab). With the "always" option the site opens off the
// record at once: the navigation waits for 1PES to answer, then goes on.
//
//   registry.AddThrottle(std::make_unique<RequestOTRNavigationThrottle>(
//       registry, service, ephemeral_storage, prefs, locale));
//
// Threading: the UI thread.

#ifndef COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_NAVIGATION_THROTTLE_H_
#define COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_NAVIGATION_THROTTLE_H_

#include <string>
#include <string_view>

#include "base/memory/weak_ptr.h"
#include "content/public/browser/navigation_throttle.h"

class PrefService;

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace net {
class HttpResponseHeaders;
}

namespace request_otr {

class RequestOTRService;

inline constexpr char kRequestOTRHeader[] = "Request-OTR";

// One of the comma-separated values of a "Request-OTR" header is "1"
// (spaces around it and letter case aside).
bool RequestOTRHeaderValueAsksOTR(std::string_view value);
// `headers` (may be null) hold a "Request-OTR" header that asks for it.
bool ResponseAsksOTR(const net::HttpResponseHeaders* headers);

class RequestOTRNavigationThrottle : public content::NavigationThrottle {
 public:
  // Every pointer must outlive the navigation; `prefs` may be null.
  RequestOTRNavigationThrottle(
      content::NavigationThrottleRegistry& registry,
      RequestOTRService* request_otr_service,
      ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
      PrefService* prefs,
      const std::string& locale);
  ~RequestOTRNavigationThrottle() override;

  // content::NavigationThrottle:
  ThrottleCheckResult WillStartRequest() override;
  ThrottleCheckResult WillRedirectRequest() override;
  ThrottleCheckResult WillProcessResponse() override;
  const char* GetNameForLogging() override;

  ThrottleCheckResult MaybeShowInterstitial();

 private:
  void OnScopeReady(bool enabled);

  RequestOTRService* const request_otr_service_;
  ephemeral_storage::EphemeralStorageService* const ephemeral_storage_service_;
  PrefService* const prefs_;
  const std::string locale_;
  // The "always" path: held until the scope answers.
  bool waiting_for_scope_ = false;
  bool scope_answered_ = false;
  base::WeakPtrFactory<RequestOTRNavigationThrottle> weak_factory_{this};
};

}  // namespace request_otr

#endif  // COMPONENTS_REQUEST_OTR_BROWSER_REQUEST_OTR_NAVIGATION_THROTTLE_H_
