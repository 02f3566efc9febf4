// Obtains one access token for identity.getAuthToken through Google's OAuth
// 2.0 implicit grant in a web-auth window, instead of the signed-in account.
// The redirect URI is the client id's parts reversed with ":/" appended
// ("a.b.c" gives "c.b.a:/"); the request carries a random "state" that the
// redirect must return, so that a page of the redirect scheme cannot hand
// the extension a token of its own choosing.
//
//   auto flow = std::make_unique<PelvaAuthTokenWebFlow>();
//   flow->Start(profile, std::move(finished), std::move(on_token),
//               extension_id, oauth2_info, /*interactive=*/true);
//
// Each callback runs at most once. The token is never logged.
// Threading: the UI thread.

#ifndef BROWSER_EXTENSIONS_API_IDENTITY_PELVA_AUTH_TOKEN_WEB_FLOW_H_
#define BROWSER_EXTENSIONS_API_IDENTITY_PELVA_AUTH_TOKEN_WEB_FLOW_H_

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "base/functional/callback.h"
#include "chrome/browser/extensions/api/identity/identity_get_auth_token_function.h"
#include "chrome/browser/extensions/api/identity/web_auth_flow.h"
#include "url/gurl.h"

class Profile;

namespace extensions {

class PelvaAuthTokenWebFlow : public WebAuthFlow::Delegate {
 public:
  PelvaAuthTokenWebFlow();
  PelvaAuthTokenWebFlow(const PelvaAuthTokenWebFlow&) = delete;
  PelvaAuthTokenWebFlow& operator=(const PelvaAuthTokenWebFlow&) = delete;
  ~PelvaAuthTokenWebFlow() override;

  // REQUIRES: not started before. `profile` outlives this object.
  void Start(Profile* profile,
             base::OnceClosure flow_finished,
             IdentityGetAuthTokenFunction::TokenCallback token_callback,
             const std::string& extension_id,
             const OAuth2Info& oauth2_info,
             bool interactive);

  // WebAuthFlow::Delegate:
  void OnAuthFlowFailure(WebAuthFlow::Failure failure) override;
  void OnAuthFlowURLChange(const GURL& redirect_url) override;

  // "a.b.c" gives "c.b.a:/".
  static std::string GetRedirectUri(std::string_view client_id);

  // The interactive step of identity.getAuthToken.
  static std::unique_ptr<WebAuthFlow::Delegate> StartForMintRequest(
      IdentityGetAuthTokenFunction::MintRequest request);

 private:
  GURL GetAuthorizationUrl(const std::string& redirect_uri) const;
  void Finish(IdentityGetAuthTokenFunction::TokenResult result);

  Profile* profile_ = nullptr;
  std::string extension_id_;
  std::string client_id_;
  std::set<std::string> scopes_;
  std::string redirect_scheme_;
  // Hex of 16 random bytes, sent as "state" and expected back.
  std::string state_;
  std::unique_ptr<WebAuthFlow> web_auth_flow_;
  base::OnceClosure flow_finished_;
  IdentityGetAuthTokenFunction::TokenCallback token_callback_;
};

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_API_IDENTITY_PELVA_AUTH_TOKEN_WEB_FLOW_H_
