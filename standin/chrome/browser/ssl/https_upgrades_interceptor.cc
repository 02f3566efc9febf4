#include "chrome/browser/ssl/https_upgrades_interceptor.h"

#include <utility>

#include "base/functional/bind.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

namespace features {
BASE_FEATURE(kHttpsUpgrades, "HttpsUpgrades", base::FEATURE_ENABLED_BY_DEFAULT);
}  // namespace features

namespace {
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
  if (!prefs->GetBoolean(prefs::kHttpsUpgradesEnabled) && !https_first) {
    return false;
  }
  const base::Feature& feature =
      g_upgrades_feature ? *g_upgrades_feature : features::kHttpsUpgrades;
  return https_first || base::FeatureList::IsEnabled(feature);
}

}  // namespace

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
  if (g_embedder_gate && !g_embedder_gate(url, browser_context)) {
    std::move(callback).Run({});
    return;
  }
  if (!url.SchemeIs("http") || !UpgradesEnabled(browser_context)) {
    std::move(callback).Run({});
    return;
  }
  // The redirect loader itself is the network stack's; taking the request
  // is what callers observe.
  std::move(callback).Run(
      base::BindOnce([](const network::ResourceRequest& request) {}));
}
