// The last callback before a URL request starts: the fixed rewrites of a few
// platform-vendor endpoints (static_redirect_helper), for every proxied
// request, whatever the page's settings.
//
// Threading: the UI thread.

#ifndef BROWSER_NET_PELVA_STATIC_REDIRECT_NETWORK_DELEGATE_HELPER_H_
#define BROWSER_NET_PELVA_STATIC_REDIRECT_NETWORK_DELEGATE_HELPER_H_

#include <memory>

#include "browser/net/pelva_request_handler.h"

namespace pelva {

// 0, or -20 for a blocked endpoint; a rewrite lands in `new_url_spec`.
int OnBeforeURLRequestStaticRedirect(const ResponseCallback& next_callback,
                                     std::shared_ptr<PelvaRequestInfo> ctx);

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_STATIC_REDIRECT_NETWORK_DELEGATE_HELPER_H_
