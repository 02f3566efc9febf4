/*
 * Request callbacks that leave their results where a later step picks them up: a replacement
 * referrer or URL and removed header names in the shared PelvaRequestInfo, or a header set
 * straight on the outgoing request. A field left unset means no change. The response helper works
 * on an override of the received headers instead, and makes that copy only when it has something
 * to remove.
 */
#include "browser/net/pelva_privacy_network_delegate_helpers.h"

#include <optional>

#include "components/pelva_palisar/core/browser/pelva_palisar_decisions.h"
#include "components/query_filter/query_filter.h"
#include "components/static_redirect_helper/pelva_service_key_helper.h"
#include "content/public/common/referrer.h"
#include "net/base/net_errors.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "net/http/http_request_headers.h"
#include "net/http/http_response_headers.h"
#include "url/gurl.h"

namespace pelva {

namespace {

// Removed in this order; each removal drops every header of the name.
constexpr const char* kThirdPartySecurityHeaders[] = {
    "Expect-CT",
    "Public-Key-Pins",
    "Public-Key-Pins-Report-Only",
    "Strict-Transport-Security",
};

}  // namespace

int OnBeforeURLRequestQueryFilter(const ResponseCallback& next_callback,
                                  std::shared_ptr<PelvaRequestInfo> ctx) {
  // Frames get their referrer capped on redirects instead (below).
  if (!ctx->tab_origin.SchemeIs("chrome-extension") &&
      ctx->resource_type > 1) {
    content::Referrer capped;
    if (pelva_palisar::ReferrerCapForRequest(
            ctx->allow_referrers, ctx->palisar_up, ctx->referrer,
            ctx->request_url, &capped)) {
      ctx->new_referrer = capped.url;
    }
  }
  if (ctx->palisar_up) {
    if (std::optional<GURL> filtered = query_filter::MaybeApplyQueryStringFilter(
            ctx->initiator_url, ctx->redirect_source, ctx->request_url,
            ctx->method, ctx->internal_redirect)) {
      ctx->new_url_spec = filtered->spec();
    }
  }
  return net::OK;
}

int OnBeforeStartTransactionCapReferrer(net::HttpRequestHeaders* headers,
                                        const ResponseCallback& next_callback,
                                        std::shared_ptr<PelvaRequestInfo> ctx) {
  // Only a main frame that followed a server's redirect qualifies: redirect_source is empty on the
  // first leg and after a redirect made by the proxy itself.
  if (ctx->resource_type == 0 && ctx->redirect_source.is_valid() &&
      ctx->palisar_up && !ctx->allow_referrers &&
      !pelva_palisar::UrlsHaveSameOrigin(ctx->redirect_source,
                                         ctx->request_url)) {
    ctx->removed_headers.insert(kCapReferrerMarker);
  }
  return net::OK;
}

int OnBeforeStartTransactionGlobalPrivacyControl(
    net::HttpRequestHeaders* headers,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx) {
  // SetHeader replaces a value that is already there, and palisar_up plays no part.
  headers->SetHeader(kSecGpcHeader, "1");
  return net::OK;
}

int OnBeforeStartTransactionServiceKey(net::HttpRequestHeaders* headers,
                                       const ResponseCallback& next_callback,
                                       std::shared_ptr<PelvaRequestInfo> ctx) {
  // The matcher answers only for https; a build without a key sends none.
  if (ShouldAddPelvaServiceKeyHeader(ctx->request_url) &&
      !GetPelvaServiceKey().empty()) {
    headers->SetHeader(kPelvaServiceKeyHeader, GetPelvaServiceKey());
  }
  return net::OK;
}

void RemoveThirdPartyHSTSHeaders(
    const GURL& request_url,
    const GURL& tab_origin,
    const net::HttpResponseHeaders* original_response_headers,
    scoped_refptr<net::HttpResponseHeaders>* override_response_headers) {
  // Past this point an empty override implies a non-null original, which the copy below relies on.
  if (!original_response_headers && !*override_response_headers) {
    return;
  }
  // With private registries counted, cdn.page.com and page.com are one site, but a.github.io and
  // b.github.io are two.
  if (net::registry_controlled_domains::SameDomainOrHost(
          request_url, tab_origin,
          net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES)) {
    return;
  }
  // The original is const and must stay as received, so the edit needs a copy. An override left by
  // an earlier callback is reused, which keeps that callback's changes.
  if (!*override_response_headers) {
    *override_response_headers =
        base::MakeRefCounted<net::HttpResponseHeaders>(
            original_response_headers->raw_headers());
  }
  for (const char* name : kThirdPartySecurityHeaders) {
    (*override_response_headers)->RemoveHeader(name);
  }
}

}  // namespace pelva
