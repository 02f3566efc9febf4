/*
 * Redirects http requests to https and back again when the https load fails. MaybeCreateLoader()
 * decides on an upgrade and hands back a handler; running it reaches ServeUpgrade(), which records
 * both URLs and sends the redirect. MaybeCreateLoaderForResponse() compares a failed request with
 * that record, notes the host and redirects to the http URL. When that URL comes through
 * MaybeCreateLoader() again, the noted host stops a second upgrade, which would otherwise loop.
 */
#include "chrome/browser/ssl/https_upgrades_interceptor.h"

#include <utility>

#include "base/functional/bind.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "net/url_request/redirect_info.h"
#include "services/network/public/mojom/url_response_head.mojom.h"
#include "url/gurl.h"

namespace features {
BASE_FEATURE(kHttpsUpgrades, "HttpsUpgrades", base::FEATURE_ENABLED_BY_DEFAULT);
}  // namespace features

namespace {
// Both are process-wide and shared by all interceptors; null means no gate and the platform's own
// feature.
HttpsUpgradesInterceptor::EmbedderGate g_embedder_gate = nullptr;
const base::Feature* g_upgrades_feature = nullptr;

// The policy, HTTPS-First and feature tests of the step that runs once the
// navigation's HSTS state is known.
bool UpgradesEnabled(content::BrowserContext* browser_context) {
  PrefService* prefs =
      browser_context
          ? Profile::FromBrowserContext(browser_context)->GetPrefs()
          : nullptr;
  if (!prefs) {
    return false;
  }
  const bool https_first = prefs->GetBoolean(prefs::kHttpsOnlyModeEnabled);
  // HTTPS-First mode overrides both other switches: with it on, the result is true even if the
  // policy pref and the feature are off. With it off, both of those must be on.
  if (!prefs->GetBoolean(prefs::kHttpsUpgradesEnabled) && !https_first) {
    return false;
  }
  const base::Feature& feature =
      g_upgrades_feature ? *g_upgrades_feature : features::kHttpsUpgrades;
  return https_first || base::FeatureList::IsEnabled(feature);
}

}  // namespace

// Answers a request with one internal redirect; the navigation then starts
// over at the target, so following it does nothing here.
class HttpsUpgradesInterceptor::RedirectLoader
    : public network::mojom::URLLoader {
 public:
  // The redirect is sent from the constructor, so the client has its answer as soon as the loader
  // exists.
  RedirectLoader(const network::ResourceRequest& request,
                 const GURL& target,
                 mojo::PendingReceiver<network::mojom::URLLoader> loader,
                 mojo::PendingRemote<network::mojom::URLLoaderClient> client)
      : receiver_(this, std::move(loader)), client_(std::move(client)) {
    net::RedirectInfo info;
    // A 307 keeps the request method, so a POST stays a POST at the target.
    info.status_code = 307;
    info.new_method = request.method;
    info.new_url = target;
    info.new_referrer = request.referrer.spec();
    info.new_referrer_policy = request.referrer_policy;
    auto head = std::make_unique<network::mojom::URLResponseHead>();
    head->headers = base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders(
            "HTTP/1.1 307 Internal Redirect\r\nLocation: " + target.spec() +
            "\r\nNon-Authoritative-Reason: HttpsUpgrades\r\n"));
    client_->OnReceiveRedirect(info, std::move(head));
  }

  void FollowRedirect(const std::vector<std::string>&,
                      const net::HttpRequestHeaders&,
                      const net::HttpRequestHeaders&,
                      const std::optional<GURL>&) override {}
  void SetPriority(int, int32_t) override {}

 private:
  // Destroying the loader closes both pipes, so the interceptor keeps it in redirect_loader_.
  mojo::Receiver<network::mojom::URLLoader> receiver_;
  mojo::Remote<network::mojom::URLLoaderClient> client_;
};

// static
void HttpsUpgradesInterceptor::SetEmbedderGate(EmbedderGate gate) {
  g_embedder_gate = gate;
}

// static
void HttpsUpgradesInterceptor::SetUpgradesFeature(
    const base::Feature* feature) {
  g_upgrades_feature = feature;
}

HttpsUpgradesInterceptor::HttpsUpgradesInterceptor() = default;

HttpsUpgradesInterceptor::~HttpsUpgradesInterceptor() = default;

void HttpsUpgradesInterceptor::MaybeCreateLoader(
    const network::ResourceRequest& tentative_resource_request,
    content::BrowserContext* browser_context,
    LoaderCallback callback) {
  const GURL& url = tentative_resource_request.url;
  // The gate runs before the scheme test and so sees URLs of other schemes too. An empty handler
  // declines the request.
  if (g_embedder_gate && !g_embedder_gate(url, browser_context)) {
    std::move(callback).Run({});
    return;
  }
  // The cheap tests come first; preferences are read only for an http URL whose host has not
  // fallen back.
  if (!url.SchemeIs("http") || fallback_hosts_.contains(url.host()) ||
      !UpgradesEnabled(browser_context)) {
    std::move(callback).Run({});
    return;
  }
  GURL::Replacements to_https;
  to_https.SetSchemeStr("https");
  // Bound weakly, so the handler does nothing if the interceptor is gone by the time it runs.
  std::move(callback).Run(base::BindOnce(&HttpsUpgradesInterceptor::ServeUpgrade,
                                         weak_factory_.GetWeakPtr(), url,
                                         url.ReplaceComponents(to_https)));
}

void HttpsUpgradesInterceptor::ServeUpgrade(
    const GURL& http_url,
    const GURL& https_url,
    const network::ResourceRequest& request,
    mojo::PendingReceiver<network::mojom::URLLoader> loader,
    mojo::PendingRemote<network::mojom::URLLoaderClient> client) {
  // Recorded when the redirect is served, not when it is offered, so a handler that never runs
  // leaves no upgrade to fall back from.
  upgraded_from_ = http_url;
  upgraded_to_ = https_url;
  redirect_loader_ = std::make_unique<RedirectLoader>(
      request, https_url, std::move(loader), std::move(client));
}

bool HttpsUpgradesInterceptor::MaybeCreateLoaderForResponse(
    const network::URLLoaderCompletionStatus& status,
    const network::ResourceRequest& request,
    mojo::PendingRemote<network::mojom::URLLoader>* loader,
    mojo::PendingReceiver<network::mojom::URLLoaderClient>* client_receiver) {
  // Takes over only for a failure of the exact URL last upgraded to. Successful loads, other URLs
  // and failures with no upgrade on record are left alone.
  if (status.error_code == net::OK || !upgraded_to_.is_valid() ||
      request.url != upgraded_to_) {
    return false;
  }
  // The site does not serve https (or not soundly): load it as asked.
  fallback_hosts_.insert(upgraded_from_.host());
  // The original pipes belong to the failed load, so two new ones are made. The caller gets the
  // loader's remote end and the client's receiving end, and the redirect loader takes the opposite
  // ends.
  mojo::Remote<network::mojom::URLLoaderClient> client;
  *client_receiver = client.BindNewPipeAndPassReceiver();
  mojo::Remote<network::mojom::URLLoader> fallback_loader;
  mojo::PendingReceiver<network::mojom::URLLoader> fallback_receiver =
      fallback_loader.BindNewPipeAndPassReceiver();
  *loader = fallback_loader.Unbind();
  // Replaces the loader that served the upgrade, which closes its pipes.
  redirect_loader_ = std::make_unique<RedirectLoader>(
      request, upgraded_from_, std::move(fallback_receiver), client.Unbind());
  // Clears the record so that one upgrade falls back at most once; an empty URL is invalid and
  // fails the test above.
  upgraded_to_ = GURL();
  return true;
}
