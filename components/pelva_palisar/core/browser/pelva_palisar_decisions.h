// The yes-or-no questions navigations and requests ask of a site's Palisar
// settings: upgrade to HTTPS, forbid falling back to HTTP, how to treat a
// blocked domain, and what referrer a cross-site request may carry.
//
//   if (ShouldUpgradeToHttps(map, url, exceptions_service)) ...
//
// Threading: the functions keep no state and only read the map and features;
// call them where the map may be read (the UI thread, or the request
// pipeline's sequence with a map safe to read there).

#ifndef COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_DECISIONS_H_
#define COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_DECISIONS_H_

#include "content/public/common/referrer.h"

class GURL;
class HostContentSettingsMap;

namespace https_upgrade_exceptions {
class HttpsUpgradeExceptionsService;
}

namespace pelva_palisar {

// How a navigation to a domain the ad-block lists block is treated.
enum class DomainBlockingType {
  kNone = 0,
  // The site's first-party storage is made ephemeral instead.
  k1PES = 1,
  // An interstitial page is shown.
  kAggressive = 2,
};

// Strict mode upgrades every http(s) navigation; standard mode those whose
// host is not an exception. False without a service.
bool ShouldUpgradeToHttps(
    HostContentSettingsMap* map,
    const GURL& url,
    const https_upgrade_exceptions::HttpsUpgradeExceptionsService*
        https_upgrade_exceptions_service);

// Strict mode: upgrade without a silent fallback to HTTP.
bool ShouldForceHttps(HostContentSettingsMap* map, const GURL& url);

DomainBlockingType GetDomainBlockingType(HostContentSettingsMap* map,
                                         const GURL& url);

// Caps a cross-site request's referrer at the referrer's origin (policy
// strict-origin-when-cross-origin). True, with `output_referrer` set, when
// the referrer was replaced; `output_referrer` is untouched otherwise.
bool ReferrerCapForRequest(bool allow_referrers,
                           bool palisar_up,
                           const GURL& referrer_url,
                           const GURL& request_url,
                           content::Referrer* output_referrer);

// Origins compared as origins (a blob: or filesystem: URL by its inner URL's
// origin; opaque origins only equal themselves).
bool UrlsHaveSameOrigin(const GURL& a, const GURL& b);

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_CORE_BROWSER_PELVA_PALISAR_DECISIONS_H_
