// Fixed rewrites of requests to a few platform-vendor endpoints, independent
// of filter lists and site settings: web-store downloads go through the
// product's update proxy, the client-services host and the vendor's issue
// form are replaced, safe-browsing reports are stopped, and the browser's
// own service traffic goes through the product's proxy.
//
//   GURL new_url;
//   int result = ApplyStaticRedirectRules(url, &new_url);  // 0 or -20
//   if (!new_url.is_empty()) Redirect(new_url);
//
// The patterns are built once on first use and never change; any thread may
// call these functions.

#ifndef COMPONENTS_STATIC_REDIRECT_HELPER_STATIC_REDIRECT_HELPER_H_
#define COMPONENTS_STATIC_REDIRECT_HELPER_STATIC_REDIRECT_HELPER_H_

class GURL;

namespace network {
struct ResourceRequest;
}

namespace static_redirect_helper {

// Net codes of the rewrites.
inline constexpr int kOk = 0;
inline constexpr int kAborted = -3;
inline constexpr int kBlockedByClient = -20;

// The first matching rule writes `new_url`: 0, or -20 for the client-services
// host. No match leaves `new_url` untouched and answers 0.
int ApplyStaticRedirectRules(const GURL& url, GURL* new_url);

// A safe-browsing report other than the download and extension-list checks.
bool IsSafeBrowsingReportURL(const GURL& url);

// For a report URL, writes an unresolvable URL and answers -3; otherwise 0.
int ApplySafeBrowsingReportRedirect(const GURL& url, GURL* new_url);

// The browser's own service requests: writes the rewrite when a rule
// matches; -20 for the autofill data, else 0.
int ApplyServiceRedirectRules(const GURL& url, GURL* new_url);

// A copy of `request` with the rewrites above applied (the last that matched
// wins) and the service key attached to the product's own endpoints.
network::ResourceRequest ApplyStaticRedirectsToRequest(
    const network::ResourceRequest& request);

}  // namespace static_redirect_helper

#endif  // COMPONENTS_STATIC_REDIRECT_HELPER_STATIC_REDIRECT_HELPER_H_
