// Upgrades a navigation to http to https: it takes plain-http main-frame
// navigations and answers them with a redirect to the https URL. An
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

#include "base/feature_list.h"
#include "content/public/browser/url_loader_request_interceptor.h"

class GURL;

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
};

#endif  // STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_
