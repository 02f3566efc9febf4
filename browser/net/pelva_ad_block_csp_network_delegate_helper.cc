/*
 * Rewrites the policy header of a frame's response in three steps across two sequences. The entry
 * point takes the response's own policy out of the override headers and passes it by value to the
 * ad-block task runner, where the engines' directives are looked up and merged with it. The reply
 * puts the result back and resumes the request through `next_callback`. The headers travel only
 * with the reply, never with the lookup.
 */
#include "browser/net/pelva_ad_block_csp_network_delegate_helper.h"

#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/logging.h"
#include "browser/pelva_browser_process.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"
#include "url/gurl.h"

namespace pelva {

namespace {

constexpr char kCspHeader[] = "Content-Security-Policy";

std::optional<std::string> GetCspDirectivesForRequest(
    pelva_palisar::AdBlockService* service,
    std::shared_ptr<PelvaRequestInfo> ctx,
    std::optional<std::string> own_policy) {
  std::string source_host;
  if (ctx->initiator_url.is_valid() && !ctx->initiator_url.host().empty()) {
    source_host = ctx->initiator_url.host();
  } else if (ctx->request_url.is_valid()) {
    source_host = ctx->request_url.host();
  } else {
    // The policy has already been taken off the headers, so it must be handed back or the response
    // would lose it.
    return own_policy;
  }
  std::optional<std::string> directives = service->GetCspDirectives(
      ctx->request_url,
      static_cast<blink::mojom::ResourceType>(ctx->resource_type), source_host);
  return pelva_palisar::MergeCspDirectives(std::move(own_policy),
                                           std::move(directives));
}

// Runs `next_callback` with or without a policy, since the caller was told to wait. `headers` is
// the same object the caller's override pointer refers to.
void OnCspDirectivesReady(const ResponseCallback& next_callback,
                          std::shared_ptr<PelvaRequestInfo> ctx,
                          scoped_refptr<net::HttpResponseHeaders> headers,
                          std::optional<std::string> policy) {
  if (policy) {
    // At --v=1, in a fixed form that scripts read: "csp <url> <policy>".
    VLOG(1) << "csp " << ctx->request_url << ' ' << *policy;
    headers->AddHeader(kCspHeader, *policy);
  }
  next_callback.Run();
}

}  // namespace

int OnHeadersReceived_AdBlockCspWork(
    const net::HttpResponseHeaders* original_response_headers,
    scoped_refptr<net::HttpResponseHeaders>* override_response_headers,
    GURL*,
    const ResponseCallback& next_callback,
    std::shared_ptr<PelvaRequestInfo> ctx) {
  using blink::mojom::ResourceType;
  if (!original_response_headers || !ctx->palisar_up || ctx->allow_ads ||
      (ctx->resource_type != static_cast<int32_t>(ResourceType::kMainFrame) &&
       ctx->resource_type != static_cast<int32_t>(ResourceType::kSubFrame))) {
    return net::OK;
  }
  pelva_palisar::AdBlockService* service =
      g_pelva_browser_process ? g_pelva_browser_process->ad_block_service()
                              : nullptr;
  if (!service) {
    return net::OK;
  }
  // An override set that already exists is built upon, which keeps the changes in it.
  if (!*override_response_headers) {
    *override_response_headers = base::MakeRefCounted<net::HttpResponseHeaders>(
        original_response_headers->raw_headers());
  }
  // Read before removal. Repeated headers are joined, so "a" and "b" give "a, b"; removing them
  // stops the merged header from standing beside the old ones.
  std::optional<std::string> own_policy =
      (*override_response_headers)->GetNormalizedHeader(kCspHeader);
  (*override_response_headers)->RemoveHeader(kCspHeader);
  service->GetTaskRunner()->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&GetCspDirectivesForRequest, service, ctx,
                     std::move(own_policy)),
      base::BindOnce(&OnCspDirectivesReady, next_callback, ctx,
                     *override_response_headers));
  return net::ERR_IO_PENDING;
}

}  // namespace pelva
