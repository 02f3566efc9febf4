/*
 * Asks the ad-block service whether a request may start and resumes the caller's handler list once
 * the answer is known. OnBeforeURLRequestAdBlockTP drops requests that need no check, decides up
 * front whether a lookup could help, and posts ShouldBlockRequestOnTaskRunner. The reply,
 * OnShouldBlockRequestResult, reports a block, starts ResolveCname or runs the callback. A
 * canonical name goes through UseCnameResult into a second check, whose reply is told not to
 * resolve again, so a request is checked at most twice. The shared PelvaRequestInfo travels
 * through these steps and collects the result.
 */
#include "browser/net/pelva_ad_block_tp_network_delegate_helper.h"

#include <string>
#include <utility>

#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "base/metrics/histogram_functions.h"
#include "base/no_destructor.h"
#include "base/time/time.h"
#include "browser/pelva_browser_process.h"
#include "browser/pelva_palisar/ad_block_pref_service_factory.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "components/pelva_palisar/browser/ad_block_pref_service.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "net/base/host_port_pair.h"
#include "net/base/net_errors.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "services/network/network_context.h"
#include "services/network/public/mojom/host_resolver.mojom.h"
#include "third_party/blink/public/mojom/loader/resource_load_info.mojom-shared.h"

#ifndef TESSAL_AGGRESSIVE_BLOCKING_SITE
#error "TESSAL_AGGRESSIVE_BLOCKING_SITE names a site (a build setting)"
#endif

namespace pelva {

namespace {

namespace features = pelva_palisar::features;
using net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES;
using net::registry_controlled_domains::SameDomainOrHost;

constexpr char kPalisarAds[] = "palisarAds";
// Pages of this site get aggressive blocking whatever their setting.
constexpr char kAggressiveBlockingSite[] = TESSAL_AGGRESSIVE_BLOCKING_SITE;

// Samples fall into 50 buckets between 1 ms and 10 s; longer times land in the overflow bucket.
void RecordMilliseconds(const char* histogram, base::TimeTicks start) {
  base::UmaHistogramCustomTimes(histogram, base::TimeTicks::Now() - start,
                                base::Milliseconds(1), base::Seconds(10), 50);
}

// Null when there is no browser process object; OnBeforeURLRequestAdBlockTP then lets the request
// through unchecked.
pelva_palisar::AdBlockService* GetAdBlockService() {
  return g_pelva_browser_process ? g_pelva_browser_process->ad_block_service()
                                 : nullptr;
}

// Whether a resolution can show the request's real destination: not when
// every request goes through one proxy, which resolves for us.
bool ShouldCheckCname(const PelvaRequestInfo& ctx) {
  // The browser context is needed to find the proxy settings below, so a request without one is
  // never resolved.
  if (!base::FeatureList::IsEnabled(features::kPelvaAdblockCnameUncloaking) ||
      !ctx.browser_context) {
    return false;
  }
  // Resolution stays on unless something below turns it off; a missing pref service or a proxy
  // configuration that is not valid leaves it on.
  bool check = true;
  if (pelva_palisar::AdBlockPrefService* prefs =
          pelva_palisar::AdBlockPrefServiceFactory::GetForBrowserContext(
              ctx.browser_context)) {
    const auto [availability, config] = prefs->GetLatestProxyConfig();
    if (availability == net::ProxyConfigService::CONFIG_VALID) {
      const net::ProxyConfig::ProxyRules& rules = config.value().proxy_rules();
      switch (rules.type) {
        case net::ProxyConfig::ProxyRules::Type::PROXY_LIST:
          check = false;
          break;
        // Only the https and fallback lists count here, whatever the request's own scheme:
        // "http=proxy.example:8080" leaves both empty and keeps resolution on, while
        // "https=proxy.example:8080" turns it off.
        case net::ProxyConfig::ProxyRules::Type::PROXY_LIST_PER_SCHEME:
          check =
              rules.proxies_for_https.empty() && rules.fallback_proxies.empty();
          break;
        case net::ProxyConfig::ProxyRules::Type::EMPTY:
          break;
      }
    }
  }
  // Only the hosts matter to this comparison, by registrable domain or exact match, so the scheme
  // and port of the rebuilt initiator URL play no part. For example, metrics.news.com requested by
  // news.com in standard mode skips the lookup.
  if (check &&
      !base::FeatureList::IsEnabled(features::kPelvaAdblockDefault1pBlocking) &&
      !ctx.aggressive_blocking &&
      SameDomainOrHost(ctx.request_url,
                       GURL("https://" + ctx.initiator_url.host() + ":80/"),
                       INCLUDE_PRIVATE_REGISTRIES)) {
    // First-party requests in standard mode are not blocked by the default
    // lists anyway.
    check = false;
  }
  return check;
}

// Declared ahead because the two steps form a cycle: this reply reaches UseCnameResult through
// ResolveCname, and UseCnameResult posts a check that replies here.
void OnShouldBlockRequestResult(bool should_check_cname,
                                pelva_palisar::AdBlockService* service,
                                const ResponseCallback& next_callback,
                                std::shared_ptr<PelvaRequestInfo> ctx,
                                AdBlockMatchFlags flags);

void UseCnameResult(pelva_palisar::AdBlockService* service,
                    const ResponseCallback& next_callback,
                    std::shared_ptr<PelvaRequestInfo> ctx,
                    AdBlockMatchFlags flags,
                    std::optional<std::string> name) {
  // A missing name means the lookup failed, an empty one that it gave no alias, and an equal one
  // that the host is already canonical. A second check would learn nothing new, so the request
  // moves on with the first check's answer.
  if (!name || name->empty() || *name == ctx->request_url.host()) {
    next_callback.Run();
    return;
  }
  GURL::Replacements replacements;
  replacements.SetHostStr(*name);
  GURL canonical_url = ctx->request_url.ReplaceComponents(replacements);
  // The false bound into the reply ends the chain after this check. The flags go along so that an
  // exception matched under the request's own host still counts against a rule matched under the
  // canonical one.
  service->GetTaskRunner()->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&ShouldBlockRequestOnTaskRunner, service, ctx, flags,
                     std::move(canonical_url)),
      base::BindOnce(&OnShouldBlockRequestResult, false, service, next_callback,
                     ctx));
}

// Hears one resolution, hands the canonical name on, and goes.
class AdBlockCnameResolver : public network::mojom::ResolveHostClient {
 public:
  using Completion = base::OnceCallback<void(std::optional<std::string>)>;

  explicit AdBlockCnameResolver(Completion completion)
      : completion_(std::move(completion)), start_(base::TimeTicks::Now()) {}
  AdBlockCnameResolver(const AdBlockCnameResolver&) = delete;
  AdBlockCnameResolver& operator=(const AdBlockCnameResolver&) = delete;
  ~AdBlockCnameResolver() override = default;

  // Call at most once, before any answer can arrive. If the pipe closes without an answer, the
  // disconnect handler reports a failed lookup, so the request is still resumed and the object
  // still deleted. Unretained holds because receiver_ is a member and takes the handler with it
  // when destroyed.
  mojo::PendingRemote<network::mojom::ResolveHostClient> BindRemote() {
    auto remote = receiver_.BindNewPipeAndPassRemote();
    receiver_.set_disconnect_handler(base::BindOnce(
        &AdBlockCnameResolver::OnComplete, base::Unretained(this),
        net::ERR_NAME_NOT_RESOLVED,
        net::ResolveErrorInfo(net::ERR_NAME_NOT_RESOLVED), std::nullopt));
    return remote;
  }

  // network::mojom::ResolveHostClient:
  void OnComplete(
      int32_t result,
      const net::ResolveErrorInfo&,
      const std::optional<net::AddressList>& resolved_addresses) override {
    // Failed lookups are timed too, counted from the construction of the resolver.
    RecordMilliseconds(kCnameResolutionTimeHistogram, start_);
    std::optional<std::string> name;
    // The first alias is taken as the canonical name. Success without aliases gives an empty
    // string and failure gives nullopt; UseCnameResult treats both as nothing to check.
    if (result == net::OK) {
      name = resolved_addresses && !resolved_addresses->dns_aliases().empty()
                 ? resolved_addresses->dns_aliases().front()
                 : std::string();
    }
    // The completion moves to a local first because completion_ dies with the object. After the
    // delete, only locals may be touched.
    Completion completion = std::move(completion_);
    delete this;
    std::move(completion).Run(std::move(name));
  }

 private:
  Completion completion_;
  const base::TimeTicks start_;
  mojo::Receiver<network::mojom::ResolveHostClient> receiver_{this};
};

// The resolver owns itself, so each path has to end in exactly one OnComplete: called directly
// when there is nothing to ask, or through the pipe once the lookup has been handed over.
void ResolveCname(pelva_palisar::AdBlockService* service,
                  const ResponseCallback& next_callback,
                  std::shared_ptr<PelvaRequestInfo> ctx,
                  AdBlockMatchFlags flags) {
  auto* resolver = new AdBlockCnameResolver(
      base::BindOnce(&UseCnameResult, service, next_callback, ctx, flags));
  auto parameters = std::make_unique<network::mojom::ResolveHostParameters>();
  // The lookup is made for the canonical name; the addresses themselves are not read.
  parameters->dns_query_type = network::mojom::DnsQueryType::A;
  parameters->include_canonical_name = true;
  // The stand-in platform has no secure-DNS configuration, so the source
  // stays the default one.

  content::WebContents* web_contents =
      content::WebContents::FromFrameTreeNodeId(ctx->frame_tree_node_id);
  network::NetworkContext* network_context =
      web_contents ? web_contents->GetBrowserContext()
                         ->GetDefaultStoragePartition()
                         ->GetNetworkContext()
                   : nullptr;
  // The tab can be gone by the time the first check replies. OnComplete still resumes the request,
  // and it deletes the resolver, so nothing may use the pointer afterwards.
  if (!web_contents) {
    resolver->OnComplete(net::ERR_FAILED,
                         net::ResolveErrorInfo(net::ERR_FAILED), std::nullopt);
    return;
  }
  if (!network_context) {
    // No network to ask is a resolution that never answers.
    resolver->OnComplete(net::ERR_NAME_NOT_RESOLVED,
                         net::ResolveErrorInfo(net::ERR_NAME_NOT_RESOLVED),
                         std::nullopt);
    return;
  }
  // The request's own anonymization key keeps the lookup in the same network partition as the
  // request.
  network_context->ResolveHost(net::HostPortPair::FromURL(ctx->request_url),
                               ctx->network_anonymization_key,
                               std::move(parameters), resolver->BindRemote());
}

void OnShouldBlockRequestResult(bool should_check_cname,
                                pelva_palisar::AdBlockService* service,
                                const ResponseCallback& next_callback,
                                std::shared_ptr<PelvaRequestInfo> ctx,
                                AdBlockMatchFlags flags) {
  // The block is reported under the request's own URL, even when the rule matched the canonical
  // name.
  if (ctx->blocked_by == BlockedBy::kAdBlocked) {
    pelva_palisar::PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
        ctx->request_url, ctx->frame_tree_node_id, kPalisarAds);
    next_callback.Run();
    return;
  }
  // True only for the reply to the first check. An exception match does not prevent the lookup,
  // since an important rule may still match the canonical name.
  if (should_check_cname) {
    ResolveCname(service, next_callback, ctx, flags);
    return;
  }
  next_callback.Run();
}

}  // namespace

int OnBeforeURLRequestAdBlockTP(const ResponseCallback& next_callback,
                                std::shared_ptr<PelvaRequestInfo> ctx) {
  const GURL& url = ctx->request_url;
  const GURL& initiator = ctx->initiator_url;
  if (url.is_empty() || initiator.is_empty() || !initiator.has_host() ||
      !ctx->palisar_up || ctx->allow_ads || ctx->resource_type == -1 ||
      !(url.SchemeIsHTTPOrHTTPS() || url.SchemeIsWSOrWSS()) ||
      (initiator.SchemeIs("chrome-extension") &&
       !base::FeatureList::IsEnabled(
           features::kPelvaExtensionNetworkBlocking)) ||
      (ctx->resource_type ==
           static_cast<int32_t>(blink::mojom::ResourceType::kMainFrame) &&
       !url.SchemeIsWSOrWSS())) {
    return net::OK;
  }
  pelva_palisar::AdBlockService* service = GetAdBlockService();
  if (!service) {
    return net::OK;
  }
  // Decided before posting because it reads the profile's proxy settings, which belong to this
  // thread; the answer waits in the reply.
  const bool should_check_cname = ShouldCheckCname(*ctx);
  // The reply runs only after the check has finished, so the two do not touch ctx at the same
  // time. The service is bound as a raw pointer and has to outlive both.
  service->GetTaskRunner()->PostTaskAndReplyWithResult(
      FROM_HERE,
      base::BindOnce(&ShouldBlockRequestOnTaskRunner, service, ctx,
                     AdBlockMatchFlags(), std::nullopt),
      base::BindOnce(&OnShouldBlockRequestResult, should_check_cname, service,
                     next_callback, ctx));
  return net::ERR_IO_PENDING;
}

AdBlockMatchFlags ShouldBlockRequestOnTaskRunner(
    pelva_palisar::AdBlockService* service,
    std::shared_ptr<PelvaRequestInfo> ctx,
    AdBlockMatchFlags flags,
    std::optional<GURL> canonical_url) {
  // Leaves the record and the flags untouched and adds no histogram sample.
  if (!ctx->initiator_url.is_valid()) {
    return flags;
  }
  const std::string source_host = ctx->initiator_url.host();
  const GURL& url = canonical_url ? *canonical_url : ctx->request_url;
  // Parsed once: this runs for every checked request.
  static const base::NoDestructor<GURL> aggressive_site(
      std::string("https://") + kAggressiveBlockingSite + ":443/");
  // The page's site decides, not the request's, and its subdomains count as well.
  const bool force_aggressive = SameDomainOrHost(
      ctx->initiator_url, *aggressive_site, INCLUDE_PRIVATE_REGISTRIES);
  const base::TimeTicks start = base::TimeTicks::Now();
  const pelva_palisar::RequestMatchResult result = service->ShouldStartRequest(
      url, static_cast<blink::mojom::ResourceType>(ctx->resource_type),
      source_host, ctx->aggressive_blocking || force_aggressive,
      flags.matched_rule, flags.matched_exception, flags.matched_important);
  if (result.rewritten_url && GURL(*result.rewritten_url).is_valid() &&
      (ctx->method == "GET" || ctx->method == "HEAD" ||
       ctx->method == "OPTIONS")) {
    ctx->new_url_spec = *result.rewritten_url;
  }
  // Overwritten by each check, so a second check without a redirect clears the first one's. A
  // value here does not mean the request is blocked.
  ctx->mock_data_url = result.redirect.value_or(std::string());
  // Flags are only ever added, so the second check cannot undo what the first one found.
  flags.matched_rule |= result.matched;
  flags.matched_important |= result.important;
  flags.matched_exception |= result.has_exception;
  // An exception outweighs an ordinary rule but not an important one. With an exception from the
  // first check and a plain rule from the second, the request passes; if that second rule is
  // important, it is blocked.
  if (flags.matched_important ||
      (flags.matched_rule && !flags.matched_exception)) {
    ctx->blocked_by = BlockedBy::kAdBlocked;
  }
  RecordMilliseconds(kShouldBlockRequestHistogram, start);
  return flags;
}

}  // namespace pelva
