/*
 * Applies the static rules to the request's URL and returns their result directly; `next_callback`
 * is never run.
 */
#include "browser/net/pelva_static_redirect_network_delegate_helper.h"

#include "components/static_redirect_helper/static_redirect_helper.h"
#include "url/gurl.h"

namespace pelva {

int OnBeforeURLRequestStaticRedirect(const ResponseCallback& next_callback,
                                     std::shared_ptr<PelvaRequestInfo> ctx) {
  GURL new_url;
  const int rv =
      static_redirect_helper::ApplyStaticRedirectRules(ctx->request_url, &new_url);
  // Without a rewrite, `new_url_spec` keeps what it already held.
  if (!new_url.is_empty()) {
    ctx->new_url_spec = new_url.spec();
  }
  return rv;
}

}  // namespace pelva
