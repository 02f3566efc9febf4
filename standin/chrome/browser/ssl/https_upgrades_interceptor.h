// Upgrades a navigation to http to https: it takes plain-http main-frame
// navigations and answers them with a redirect to the https URL. An
// embedder's gate, asked first, may keep it from taking a request.
//
//   HttpsUpgradesInterceptor::SetEmbedderGate(&MyGate);
//   interceptor.MaybeCreateLoader(request, context, std::move(callback));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_
#define STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_

#include "content/public/browser/url_loader_request_interceptor.h"

class GURL;

class HttpsUpgradesInterceptor : public content::URLLoaderRequestInterceptor {
 public:
  // False keeps the interceptor from taking the request; null removes.
  using EmbedderGate = bool (*)(const GURL& url,
                                content::BrowserContext* browser_context);
  static void SetEmbedderGate(EmbedderGate gate);

  HttpsUpgradesInterceptor();
  HttpsUpgradesInterceptor(const HttpsUpgradesInterceptor&) = delete;
  HttpsUpgradesInterceptor& operator=(const HttpsUpgradesInterceptor&) =
      delete;
  ~HttpsUpgradesInterceptor() override;

  // content::URLLoaderRequestInterceptor:
  // Answers at once.
  void MaybeCreateLoader(
      const network::ResourceRequest& tentative_resource_request,
      content::BrowserContext* browser_context,
      LoaderCallback callback) override;
};

#endif  // STANDIN_CHROME_BROWSER_SSL_HTTPS_UPGRADES_INTERCEPTOR_H_
