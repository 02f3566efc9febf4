/*
 * Runs an OAuth implicit-grant request in a web-auth window and hands the resulting token, or an
 * error state, to a callback. Start stores the request, derives the redirect scheme and random
 * state, and opens the window on the authorization URL. The window then reports back through the
 * two delegate methods, which end in Finish. A set token_callback_ marks the flow as pending:
 * Finish consumes it, and later events are ignored.
 */
#include "browser/extensions/api/identity/pelva_auth_token_web_flow.h"

#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "base/check.h"
#include "base/check_op.h"
#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/time/time.h"
#include "browser/extensions/api/identity/token_redirect_fragment.h"
#include "browser/extensions/pelva_extension_endpoints.h"
#include "chrome/browser/extensions/api/identity/identity_token_cache.h"
#include "chrome/browser/profiles/profile.h"
#include "net/base/url_util.h"

namespace extensions {

namespace {

using State = IdentityGetAuthTokenError::State;

// 16 bytes become 32 hex digits in the URL.
constexpr size_t kStateBytes = 16;

// Maps window failures to the API's error states. The switch has no default label, so a compiler
// can warn when an enumerator is added; the last return covers values outside the enum.
State StateForFailure(WebAuthFlow::Failure failure) {
  switch (failure) {
    case WebAuthFlow::WINDOW_CLOSED:
      return State::kFlowRejected;
    case WebAuthFlow::INTERACTION_REQUIRED:
      return State::kInteractionRequired;
    case WebAuthFlow::LOAD_FAILED:
    case WebAuthFlow::USER_NAVIGATED_AWAY:
      return State::kPageLoadFailure;
    case WebAuthFlow::CANNOT_CREATE_WINDOW:
      return State::kCannotCreateWindow;
  }
  return State::kPageLoadFailure;
}

}  // namespace

PelvaAuthTokenWebFlow::PelvaAuthTokenWebFlow() = default;
PelvaAuthTokenWebFlow::~PelvaAuthTokenWebFlow() = default;

// static
std::string PelvaAuthTokenWebFlow::GetRedirectUri(std::string_view client_id) {
  // Empty parts are kept, so "a..b" gives "b..a:/" and no dot is lost.
  std::vector<std::string> parts = base::SplitString(
      client_id, ".", base::KEEP_WHITESPACE, base::SPLIT_WANT_ALL);
  std::reverse(parts.begin(), parts.end());
  return base::JoinString(parts, ".") + ":/";
}

// static
std::unique_ptr<WebAuthFlow::Delegate>
PelvaAuthTokenWebFlow::StartForMintRequest(
    IdentityGetAuthTokenFunction::MintRequest request) {
  auto flow = std::make_unique<PelvaAuthTokenWebFlow>();
  flow->Start(request.profile, std::move(request.flow_finished),
              std::move(request.token_callback), request.extension_id,
              request.oauth2_info, request.interactive);
  return flow;
}

void PelvaAuthTokenWebFlow::Start(
    Profile* profile,
    base::OnceClosure flow_finished,
    IdentityGetAuthTokenFunction::TokenCallback token_callback,
    const std::string& extension_id,
    const OAuth2Info& oauth2_info,
    bool interactive) {
  DCHECK(!web_auth_flow_ && !token_callback_);
  profile_ = profile;
  flow_finished_ = std::move(flow_finished);
  token_callback_ = std::move(token_callback);
  extension_id_ = extension_id;
  client_id_ = oauth2_info.client_id;
  scopes_ = oauth2_info.scopes;

  const std::string redirect_uri = GetRedirectUri(client_id_);
  // Schemes compare without case; the window's URLs come canonical.
  redirect_scheme_ =
      base::ToLowerASCII(redirect_uri.substr(0, redirect_uri.size() - 2));

  uint8_t state[kStateBytes];
  // Ends the process rather than continue with a state that was not filled with random bytes.
  CHECK_EQ(RAND_bytes(state, sizeof(state)), 1);
  state_ = base::ToLowerASCII(base::HexEncode(state, sizeof(state)));

  // A silent flow can't prompt the user; if the page needs input, the failure arrives as
  // INTERACTION_REQUIRED.
  web_auth_flow_ = std::make_unique<WebAuthFlow>(
      this, profile_, GetAuthorizationUrl(redirect_uri),
      interactive ? WebAuthFlow::INTERACTIVE : WebAuthFlow::SILENT);
  web_auth_flow_->Start();
}

GURL PelvaAuthTokenWebFlow::GetAuthorizationUrl(
    const std::string& redirect_uri) const {
  GURL url(pelva::kOAuth2AuthorizationEndpoint);
  url = net::AppendQueryParameter(url, "client_id", client_id_);
  url = net::AppendQueryParameter(url, "redirect_uri", redirect_uri);
  url = net::AppendQueryParameter(url, "response_type", "token");
  // The scopes come from a set, so they are joined in sorted order with single spaces: {"b", "a"}
  // becomes "a b", which is escaped when appended.
  url = net::AppendQueryParameter(
      url, "scope",
      base::JoinString(std::vector<std::string>(scopes_.begin(), scopes_.end()),
                       " "));
  return net::AppendQueryParameter(url, "state", state_);
}

void PelvaAuthTokenWebFlow::OnAuthFlowURLChange(const GURL& redirect_url) {
  // The window reports its ordinary page navigations too. Only a URL with the redirect scheme ends
  // the flow, so the https pages along the way are passed over.
  if (!token_callback_ || redirect_url.scheme() != redirect_scheme_) {
    return;
  }
  web_auth_flow_.reset();
  // Running a null OnceClosure would crash, and callers may pass none.
  if (flow_finished_) {
    std::move(flow_finished_).Run();
  }
  std::optional<TokenGrant> grant =
      ParseTokenRedirectFragment(redirect_url.ref(), state_);
  if (!grant) {
    Finish(base::unexpected(State::kNoGrant));
    return;
  }
  // Cached under the extension and its scopes. The lifetime is relative, so it is added to the
  // current time: 3600 seconds received at 12:00 expires at 13:00. This has to come before Finish,
  // which moves the token out of the grant.
  IdentityTokenCache::Get(profile_)->SetToken(
      {extension_id_, scopes_}, grant->access_token,
      base::Time::Now() + base::Seconds(grant->expires_in_seconds));
  Finish(std::move(grant->access_token));
}

void PelvaAuthTokenWebFlow::OnAuthFlowFailure(WebAuthFlow::Failure failure) {
  if (!token_callback_) {
    return;
  }
  web_auth_flow_.reset();
  Finish(base::unexpected(StateForFailure(failure)));
}

void PelvaAuthTokenWebFlow::Finish(
    IdentityGetAuthTokenFunction::TokenResult result) {
  // Moving the callback out leaves token_callback_ null before it runs, so an event that arrives
  // during or after the call finds nothing pending.
  std::move(token_callback_).Run(std::move(result));
}

}  // namespace extensions
