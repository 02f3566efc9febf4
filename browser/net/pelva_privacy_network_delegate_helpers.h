// The small callbacks of the request handler's lists: the referrer cap and
// query filter before a request starts, the referrer cap of followed
// redirects, the Global Privacy Control signal and the service key before
// the transaction starts, and the removal of the security-state headers of
// third-party responses. Each answers 0 at once and never runs
// `next_callback`.
//
// Threading: the UI thread.

#ifndef BROWSER_NET_PELVA_PRIVACY_NETWORK_DELEGATE_HELPERS_H_
#define BROWSER_NET_PELVA_PRIVACY_NETWORK_DELEGATE_HELPERS_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "browser/net/pelva_request_handler.h"

class GURL;

namespace net {
class HttpRequestHeaders;
class HttpResponseHeaders;
}  // namespace net

namespace pelva {

// Never sent: among the removed names of a followed redirect it tells the
// network service to recompute the referrer under
// strict-origin-when-cross-origin.
inline constexpr char kCapReferrerMarker[] = "X-Pelva-Cap-Referrer";
inline constexpr char kSecGpcHeader[] = "Sec-GPC";

int OnBeforeURLRequestQueryFilter(const ResponseCallback& next_callback,
                                  std::shared_ptr<PelvaRequestInfo> ctx);

int OnBeforeStartTransactionCapReferrer(net::HttpRequestHeaders* headers,
                                        const ResponseCallback& next_callback,
                                        std::shared_ptr<PelvaRequestInfo> ctx);

int OnBeforeStartTransactionGlobalPrivacyControl(
    net::HttpRequestHeaders* headers,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx);

int OnBeforeStartTransactionServiceKey(net::HttpRequestHeaders* headers,
                                       const ResponseCallback& next_callback,
                                       std::shared_ptr<PelvaRequestInfo> ctx);

// A response from outside the page's site loses the headers that would pin
// security state; the change lands in `override_response_headers`, made
// from the original when still empty.
void RemoveThirdPartyHSTSHeaders(
    const GURL& request_url,
    const GURL& tab_origin,
    const net::HttpResponseHeaders* original_response_headers,
    scoped_refptr<net::HttpResponseHeaders>* override_response_headers);

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_PRIVACY_NETWORK_DELEGATE_HELPERS_H_
