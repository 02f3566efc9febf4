// The system's answers to the extension APIs: the outside wallet service's
// OAuth requests (its authorization pages and its token endpoint) are hidden
// from extensions' web-request observers, as the browser's own are.
//
//   PelvaExtensionsAPIClient client;
//   client.ShouldHideBrowserNetworkRequest(context, request);
//
// Threading: the UI thread.

#ifndef BROWSER_EXTENSIONS_PELVA_EXTENSIONS_API_CLIENT_H_
#define BROWSER_EXTENSIONS_PELVA_EXTENSIONS_API_CLIENT_H_

#include "chrome/browser/extensions/api/chrome_extensions_api_client.h"

namespace extensions {

class PelvaExtensionsAPIClient : public ChromeExtensionsAPIClient {
 public:
  PelvaExtensionsAPIClient();
  ~PelvaExtensionsAPIClient() override;

  // ChromeExtensionsAPIClient:
  bool ShouldHideBrowserNetworkRequest(
      content::BrowserContext* context,
      const WebRequestInfo& request) const override;
};

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_PELVA_EXTENSIONS_API_CLIENT_H_
