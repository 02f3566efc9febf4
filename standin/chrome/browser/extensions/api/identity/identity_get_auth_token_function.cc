/*
 * Answers an extension's request for an OAuth token. Run() checks the arguments and the manifest's
 * client id and scopes, then tries the profile's token cache and only after that the embedder's
 * mint step. Each path past those checks ends in CompleteWithToken() or CompleteWithError(), which
 * send the reply. The error texts for the failure states are here too.
 */
#include "chrome/browser/extensions/api/identity/identity_get_auth_token_function.h"

#include <utility>

#include "base/functional/bind.h"
#include "chrome/browser/extensions/api/identity/identity_token_cache.h"
#include "chrome/browser/profiles/profile.h"

namespace extensions {

namespace {

IdentityGetAuthTokenFunction::MintStep g_mint_step = nullptr;

}  // namespace

std::string IdentityGetAuthTokenError::ToString() const {
  switch (state_) {
    case State::kNone:
      return std::string();
    case State::kInvalidClientId:
      return "Invalid OAuth2 Client ID.";
    case State::kEmptyScopes:
      return "Invalid OAuth2 scopes.";
    case State::kNoGrant:
      return "OAuth2 not granted or revoked.";
    case State::kInteractionRequired:
      return "OAuth2 request failed: interaction is required.";
    case State::kFlowRejected:
      return "The user did not approve access.";
    case State::kUserNotSignedIn:
      return "The user is not signed in.";
    case State::kPageLoadFailure:
      return "Authorization page could not be loaded.";
    case State::kCannotCreateWindow:
      return "Couldn't create a browser window.";
  }
  // Reached only for a value that is none of the enumerators, since the switch covers them all.
  return std::string();
}

// static
void IdentityGetAuthTokenFunction::SetEmbedderMintStep(MintStep step) {
  g_mint_step = step;
}

IdentityGetAuthTokenFunction::IdentityGetAuthTokenFunction() = default;
IdentityGetAuthTokenFunction::~IdentityGetAuthTokenFunction() = default;

ExtensionFunction::ResponseAction IdentityGetAuthTokenFunction::Run() {
  if (!args().empty()) {
    const base::Value::Dict* details = args().front().GetIfDict();
    // Ends Run() with a validation failure when the first argument is not a dictionary.
    EXTENSION_FUNCTION_VALIDATE(details);
    // A missing key leaves interactive_ false; a present one has to be a boolean.
    if (const base::Value* interactive = details->Find("interactive")) {
      EXTENSION_FUNCTION_VALIDATE(interactive->is_bool());
      interactive_ = interactive->GetBool();
    }
  }
  // Checked before the cache, because the scopes are part of its key and the mint step needs both
  // values.
  if (oauth2_info_.client_id.empty()) {
    error_state_ = IdentityGetAuthTokenError::State::kInvalidClientId;
    return RespondNow(Error(IdentityGetAuthTokenError(error_state_).ToString()));
  }
  if (oauth2_info_.scopes.empty()) {
    error_state_ = IdentityGetAuthTokenError::State::kEmptyScopes;
    return RespondNow(Error(IdentityGetAuthTokenError(error_state_).ToString()));
  }
  // The key pairs the extension with its whole scope set, so a token got for other scopes is not
  // looked up. A hit answers whatever interactive_ says.
  std::optional<IdentityTokenCache::CachedToken> cached =
      IdentityTokenCache::Get(browser_context())
          ->GetToken({extension_id(), oauth2_info_.scopes});
  if (cached) {
    CompleteWithToken(cached->token);
  } else {
    StartMintToken();
  }
  // Either answered already or answers when the flow ends.
  return RespondLater();
}

void IdentityGetAuthTokenFunction::StartMintToken() {
  // This reply is sent before Run() has returned RespondLater().
  if (!g_mint_step) {
    // The platform's account flow has no signed-in account here.
    CompleteWithError(IdentityGetAuthTokenError::State::kUserNotSignedIn);
    return;
  }
  // The function outlives the flow it owns, so the flow's callbacks may
  // refer to it plainly.
  token_flow_ = g_mint_step(MintRequest{
      .profile = static_cast<Profile*>(browser_context()),
      .extension_id = extension_id(),
      .oauth2_info = oauth2_info_,
      .interactive = interactive_,
      .flow_finished = base::BindOnce(
          &IdentityGetAuthTokenFunction::OnFlowFinished, base::Unretained(this)),
      .token_callback = base::BindOnce(&IdentityGetAuthTokenFunction::OnToken,
                                       base::Unretained(this)),
  });
}

// Nothing to do: the answer comes through OnToken(), and token_flow_ is kept until the function
// itself is destroyed.
void IdentityGetAuthTokenFunction::OnFlowFinished() {}

void IdentityGetAuthTokenFunction::OnToken(TokenResult result) {
  if (result.has_value()) {
    CompleteWithToken(result.value());
  } else {
    CompleteWithError(result.error());
  }
}

void IdentityGetAuthTokenFunction::CompleteWithToken(const std::string& token) {
  base::Value::List scopes;
  // These are the scopes the manifest asks for, in the set's sorted order: "b" and "a" are
  // reported as "a", "b".
  for (const std::string& scope : oauth2_info_.scopes) {
    scopes.Append(scope);
  }
  base::Value::List results;
  results.Append(base::Value::Dict()
                     .Set("token", token)
                     .Set("grantedScopes", std::move(scopes)));
  Respond(WithArguments(std::move(results)));
}

void IdentityGetAuthTokenFunction::CompleteWithError(
    IdentityGetAuthTokenError::State state) {
  // Recorded before the reply goes out, so error_state() already tells the reason to code that
  // runs on the response.
  error_state_ = state;
  Respond(Error(IdentityGetAuthTokenError(state).ToString()));
}

}  // namespace extensions
