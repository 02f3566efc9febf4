// The browser's answers to questions the extension APIs ask of their
// embedder. The embedder may subclass it.
//
//   if (client.ShouldHideBrowserNetworkRequest(context, request)) return;
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_CHROME_EXTENSIONS_API_CLIENT_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_CHROME_EXTENSIONS_API_CLIENT_H_

namespace content {
class BrowserContext;
}

namespace extensions {

struct WebRequestInfo;

class ChromeExtensionsAPIClient {
 public:
  ChromeExtensionsAPIClient();
  ChromeExtensionsAPIClient(const ChromeExtensionsAPIClient&) = delete;
  ChromeExtensionsAPIClient& operator=(const ChromeExtensionsAPIClient&) =
      delete;
  virtual ~ChromeExtensionsAPIClient();

  // Whether web-request observers must not see `request`: the browser's own
  // requests that are not navigations.
  virtual bool ShouldHideBrowserNetworkRequest(
      content::BrowserContext* context,
      const WebRequestInfo& request) const;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_CHROME_EXTENSIONS_API_CLIENT_H_
