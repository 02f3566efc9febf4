// identity.getAuthToken: an OAuth 2.0 access token for the calling
// extension's client id and scopes (its manifest's "oauth2" entry). A token
// still in the profile's cache answers at once; otherwise StartMintToken()
// obtains one. The platform would mint it for the signed-in account; an
// embedder may install its own step for that instead.
//
//   arguments: [{"interactive": bool}] (the details are optional)
//   reply:     [{"token": text, "grantedScopes": [text, ...]}]
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_GET_AUTH_TOKEN_FUNCTION_H_
#define STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_GET_AUTH_TOKEN_FUNCTION_H_

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/functional/callback.h"
#include "base/types/expected.h"
#include "chrome/browser/extensions/api/identity/identity_get_auth_token_error.h"
#include "chrome/browser/extensions/api/identity/web_auth_flow.h"
#include "extensions/browser/extension_function.h"

class Profile;

namespace extensions {

// An extension's "oauth2" manifest entry.
struct OAuth2Info {
  std::string client_id;
  std::set<std::string> scopes;
};

class IdentityGetAuthTokenFunction : public ExtensionFunction {
 public:
  DECLARE_EXTENSION_FUNCTION("identity.getAuthToken")

  using TokenResult =
      base::expected<std::string, IdentityGetAuthTokenError::State>;
  using TokenCallback = base::OnceCallback<void(TokenResult)>;

  // What the interactive step gets: the request and its two one-shot
  // completions (the window is done; the answer).
  struct MintRequest {
    Profile* profile = nullptr;
    std::string extension_id;
    OAuth2Info oauth2_info;
    bool interactive = false;
    base::OnceClosure flow_finished;
    TokenCallback token_callback;
  };
  // Starts obtaining a token; the returned object runs the flow and lives
  // until the function goes.
  using MintStep = std::unique_ptr<WebAuthFlow::Delegate> (*)(MintRequest);
  static void SetEmbedderMintStep(MintStep step);

  IdentityGetAuthTokenFunction();

  // As the extension's manifest gives it.
  void set_oauth2_info(OAuth2Info info) { oauth2_info_ = std::move(info); }

  // The failure answered, kNone before or after success.
  IdentityGetAuthTokenError::State error_state() const { return error_state_; }

 protected:
  ~IdentityGetAuthTokenFunction() override;

  // ExtensionFunction:
  ResponseAction Run() override;

 private:
  void StartMintToken();
  void OnFlowFinished();
  void OnToken(TokenResult result);
  void CompleteWithToken(const std::string& token);
  void CompleteWithError(IdentityGetAuthTokenError::State state);

  OAuth2Info oauth2_info_;
  bool interactive_ = false;
  IdentityGetAuthTokenError::State error_state_ =
      IdentityGetAuthTokenError::State::kNone;
  std::unique_ptr<WebAuthFlow::Delegate> token_flow_;
};

}  // namespace extensions

#endif  // STANDIN_CHROME_BROWSER_EXTENSIONS_API_IDENTITY_IDENTITY_GET_AUTH_TOKEN_FUNCTION_H_
