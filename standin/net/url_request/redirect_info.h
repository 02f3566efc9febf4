// Where a redirect leads and what the next leg sends: method, URL, referrer
// and referrer policy, computed the way the network stack computes them.
//
//   net::RedirectInfo info = net::RedirectInfo::ComputeRedirectInfo(
//       "POST", url, policy, referrer, 303, location, std::nullopt);
//   info.new_method == "GET";  // true
//
// A value; any thread.

#ifndef NET_URL_REQUEST_REDIRECT_INFO_H_
#define NET_URL_REQUEST_REDIRECT_INFO_H_

#include <optional>
#include <string>
#include <string_view>

#include "services/network/public/mojom/referrer_policy.h"
#include "url/gurl.h"

namespace net {

struct RedirectInfo {
  // `referrer_policy_header` is the redirect response's "Referrer-Policy"
  // value, if any: its last known token replaces the request's policy.
  static RedirectInfo ComputeRedirectInfo(
      std::string_view original_method,
      const GURL& original_url,
      network::mojom::ReferrerPolicy original_referrer_policy,
      const GURL& original_referrer,
      int http_status_code,
      const GURL& new_location,
      const std::optional<std::string>& referrer_policy_header);

  int status_code = -1;
  std::string new_method;
  GURL new_url;
  // Empty when the policy sends none.
  std::string new_referrer;
  network::mojom::ReferrerPolicy new_referrer_policy =
      network::mojom::ReferrerPolicy::kDefault;
};

// What a request to `destination` sends as Referer under `policy` (kDefault
// is strict-origin-when-cross-origin); an empty URL for none.
GURL ComputeReferrerForPolicy(network::mojom::ReferrerPolicy policy,
                              const GURL& referrer,
                              const GURL& destination);

// The policy a "Referrer-Policy" header value names (its last known
// token), or nullopt.
std::optional<network::mojom::ReferrerPolicy> ParseReferrerPolicyHeader(
    std::string_view value);

}  // namespace net

#endif  // NET_URL_REQUEST_REDIRECT_INFO_H_
