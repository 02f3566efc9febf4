/*
 * Decides which network requests are kept from web-request observers.
 */
#include "chrome/browser/extensions/api/chrome_extensions_api_client.h"

#include "extensions/browser/api/web_request/web_request_info.h"

namespace extensions {

ChromeExtensionsAPIClient::ChromeExtensionsAPIClient() = default;
ChromeExtensionsAPIClient::~ChromeExtensionsAPIClient() = default;

bool ChromeExtensionsAPIClient::ShouldHideBrowserNetworkRequest(
    content::BrowserContext* context,
    const WebRequestInfo& request) const {
  // Both conditions must hold: a navigation stays visible even when its process id is -1, as does
  // any request with another id.
  return request.render_process_id == -1 && !request.is_navigation_request;
}

}  // namespace extensions
