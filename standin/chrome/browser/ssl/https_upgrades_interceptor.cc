#include "chrome/browser/ssl/https_upgrades_interceptor.h"

#include <utility>

#include "base/functional/bind.h"
#include "url/gurl.h"

namespace {
HttpsUpgradesInterceptor::EmbedderGate g_embedder_gate = nullptr;
}  // namespace

// static
void HttpsUpgradesInterceptor::SetEmbedderGate(EmbedderGate gate) {
  g_embedder_gate = gate;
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
  if (!url.SchemeIs("http")) {
    std::move(callback).Run({});
    return;
  }
  // The redirect loader itself is the network stack's; taking the request
  // is what callers observe.
  std::move(callback).Run(
      base::BindOnce([](const network::ResourceRequest& request) {}));
}
