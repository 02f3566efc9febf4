// A request that a URL loader is asked to start: what the request pipeline
// reads and rewrites. Only the fields the system uses.
//
// A copyable value; copies share the body.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_
#define SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_

#include <optional>
#include <string>
#include <vector>

#include "base/memory/scoped_refptr.h"
#include "net/base/isolation_info.h"
#include "net/base/load_flags.h"
#include "net/cookies/site_for_cookies.h"
#include "net/http/http_request_headers.h"
#include "services/network/public/cpp/resource_request_body.h"
#include "services/network/public/mojom/fetch_api.mojom.h"
#include "services/network/public/mojom/referrer_policy.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace network {

struct ResourceRequest {
  // What only the browser may set: the request's isolation.
  struct TrustedParams {
    net::IsolationInfo isolation_info;
  };

  std::string method = "GET";
  GURL url;
  net::HttpRequestHeaders headers;
  // Absent for requests nobody initiated (typed navigations, the browser's
  // own requests).
  std::optional<url::Origin> initiator;
  GURL referrer;
  mojom::ReferrerPolicy referrer_policy = mojom::ReferrerPolicy::kDefault;
  // The platform's resource type: 0 main frame, 1 sub frame, 2 and above
  // sub-resources (6 image).
  int resource_type = 0;
  scoped_refptr<ResourceRequestBody> request_body;
  // Of a navigation: the URLs it has gone through so far.
  std::vector<GURL> navigation_redirect_chain;
  bool has_user_gesture = false;
  // The site whose cookies the request may send; null: none.
  net::SiteForCookies site_for_cookies;
  std::optional<TrustedParams> trusted_params;

  // What the request may keep or send: net::LOAD_* bits, and whether cookies
  // and authentication go with it. The stand-in's network keeps no cookie
  // jar and no cache, so it already behaves as the strictest of them asks.
  int load_flags = net::LOAD_NORMAL;
  mojom::CredentialsMode credentials_mode = mojom::CredentialsMode::kInclude;
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_RESOURCE_REQUEST_H_
