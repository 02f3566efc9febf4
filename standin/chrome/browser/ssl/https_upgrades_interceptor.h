// Upgrades a navigation to http to https: it takes plain-http main-frame
// navigations and answers them with an internal redirect (307) to the https
// URL; when that https load then fails before a response, it serves a
// redirect back to the http URL, and this navigation does not upgrade that
// host again. An
// embedder's gate, asked first, may keep it from taking a request. Then,
// with neither the policy key "https_upgrades.policy.upgrades_enabled" nor
// HTTPS-First mode on, nothing is upgraded; nor, outside HTTPS-First mode,
// while the upgrades feature is off (the platform's own, or the one the
// embedder names in its place).
//
//   HttpsUpgradesInterceptor::SetEmbedderGate(&MyGate);
//   HttpsUpgradesInterceptor::SetUpgradesFeature(&kMyHttpsByDefault);
//   interceptor.MaybeCreateLoader(request, context, std::move(callback));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_
#define STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_

#include <memory>
#include <set>
#include <string>

#include "base/feature_list.h"
#include "base/memory/weak_ptr.h"
#include "content/public/browser/url_loader_request_interceptor.h"
#include "url/gurl.h"

namespace features {
// The platform's HTTPS upgrades of navigations.
BASE_DECLARE_FEATURE(kHttpsUpgrades);
}  // namespace features

class HttpsUpgradesInterceptor : public content::URLLoaderRequestInterceptor {
 public:
  // False keeps the interceptor from taking the request; null removes.
  using EmbedderGate = bool (*)(const GURL& url,
                                content::BrowserContext* browser_context);
  static void SetEmbedderGate(EmbedderGate gate);
  // The feature tested where the platform tests features::kHttpsUpgrades;
  // null restores that. `feature` is a static.
  static void SetUpgradesFeature(const base::Feature* feature);

  HttpsUpgradesInterceptor();
  HttpsUpgradesInterceptor(const HttpsUpgradesInterceptor&) = delete;
  HttpsUpgradesInterceptor& operator=(const HttpsUpgradesInterceptor&) =
      delete;
  ~HttpsUpgradesInterceptor() override;

  // content::URLLoaderRequestInterceptor:
  // Answers at once. A context without preferences is never upgraded.
  void MaybeCreateLoader(
      const network::ResourceRequest& tentative_resource_request,
      content::BrowserContext* browser_context,
      LoaderCallback callback) override;
  // Falls back to http when the https load this interceptor redirected to
  // failed.
  bool MaybeCreateLoaderForResponse(
      const network::URLLoaderCompletionStatus& status,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::URLLoader>* loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>* client_receiver)
      override;

 private:
  class RedirectLoader;

  void ServeUpgrade(const GURL& http_url,
                    const GURL& https_url,
                    const network::ResourceRequest& request,
                    mojo::PendingReceiver<network::mojom::URLLoader> loader,
                    mojo::PendingRemote<network::mojom::URLLoaderClient> client);

  // The last upgrade: from where, to where.
  GURL upgraded_from_;
  GURL upgraded_to_;
  // Hosts this navigation fell back to http for.
  std::set<std::string> fallback_hosts_;
  std::unique_ptr<RedirectLoader> redirect_loader_;
  base::WeakPtrFactory<HttpsUpgradesInterceptor> weak_factory_{this};
};

#endif  // STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_
