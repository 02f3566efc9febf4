// The Content-Security-Policy rules of the filter lists, added to the
// responses of frames: the response's own policy and the engines'
// directives leave as one "Content-Security-Policy" header.
//
//   handler lists: headers_received = {
//       base::BindRepeating(&OnHeadersReceived_AdBlockCspWork), ...}
//
// Threading: the UI thread; the directives are asked for on the ad-block
// task runner. The override header set is touched on the UI thread only.

#ifndef BROWSER_NET_PELVA_AD_BLOCK_CSP_NETWORK_DELEGATE_HELPER_H_
#define BROWSER_NET_PELVA_AD_BLOCK_CSP_NETWORK_DELEGATE_HELPER_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "browser/net/pelva_request_handler.h"
#include "browser/net/pelva_request_info.h"

class GURL;

namespace net {
class HttpResponseHeaders;
}

namespace pelva {

// 0 for a response that keeps its headers; else -1, and `next_callback`
// runs once the merged policy is in `*override_response_headers`.
int OnHeadersReceived_AdBlockCspWork(
    const net::HttpResponseHeaders* original_response_headers,
    scoped_refptr<net::HttpResponseHeaders>* override_response_headers,
    GURL* allowed_unsafe_redirect_url,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx);

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_AD_BLOCK_CSP_NETWORK_DELEGATE_HELPER_H_
