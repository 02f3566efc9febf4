/*
 * Puts a URL test in front of the base client's own decision on which requests extensions may
 * observe. The test compares the origin's host and the start of the path, so a query string plays
 * no part. A match hides the request at once; otherwise the base class decides.
 */
#include "browser/extensions/pelva_extensions_api_client.h"

#include "base/strings/string_util.h"
#include "browser/extensions/pelva_extension_endpoints.h"
#include "extensions/browser/api/web_request/web_request_info.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace extensions {

namespace {

constexpr char kAuthorizePathPrefix[] = "/authorize/";
constexpr char kTokenPathPrefix[] = "/oauth2/token";

bool IsWalletOAuthRequest(const GURL& url) {
  const url::Origin origin = url::Origin::Create(url);
  // An opaque origin, such as that of a data: URL, has no host to compare.
  if (origin.opaque()) {
    return false;
  }
  const GURL origin_url = origin.GetURL();
  if ((origin_url.DomainIs(pelva::kWalletSandboxHost) ||
       origin_url.DomainIs(pelva::kWalletMainHost)) &&
      base::StartsWith(url.path(), kAuthorizePathPrefix,
                       base::CompareCase::INSENSITIVE_ASCII)) {
    return true;
  }
  // This prefix has no closing slash, so /oauth2/tokens matches as well as /oauth2/token.
  return origin_url.DomainIs(pelva::kWalletApiHost) &&
         base::StartsWith(url.path(), kTokenPathPrefix,
                          base::CompareCase::INSENSITIVE_ASCII);
}

}  // namespace

PelvaExtensionsAPIClient::PelvaExtensionsAPIClient() = default;
PelvaExtensionsAPIClient::~PelvaExtensionsAPIClient() = default;

bool PelvaExtensionsAPIClient::ShouldHideBrowserNetworkRequest(
    content::BrowserContext* context,
    const WebRequestInfo& request) const {
  return IsWalletOAuthRequest(request.url) ||
         ChromeExtensionsAPIClient::ShouldHideBrowserNetworkRequest(context,
                                                                    request);
}

}  // namespace extensions
