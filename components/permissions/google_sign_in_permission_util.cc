/*
 * Decides from URLs alone whether a request starts another site's Google sign-in.
 * IsGoogleAuthRequest() takes the target and the initiating URL, the latter from
 * GetRequestInitiatingUrl(), and checks in turn validity, the kind of sign-in page, who started it
 * and the query text. The patterns are built on first use and never destroyed, so the returned
 * references stay valid.
 */
#include "components/permissions/google_sign_in_permission_util.h"

#include <string>

#include "base/no_destructor.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "services/network/public/cpp/resource_request.h"
#include "url/gurl.h"

namespace google_sign_in_permission {

BASE_FEATURE(kPelvaGoogleSignInPermission,
             "PelvaGoogleSignInPermission",
             base::FEATURE_ENABLED_BY_DEFAULT);

const ContentSettingsPattern& GetGoogleAuthPattern() {
  static const base::NoDestructor<ContentSettingsPattern> pattern(
      ContentSettingsPattern::FromString(std::string("https://") +
                                         TESSAL_GOOGLE_ACCOUNTS_HOST));
  return *pattern;
}

const ContentSettingsPattern& GetFirebaseAuthPattern() {
  static const base::NoDestructor<ContentSettingsPattern> pattern(
      ContentSettingsPattern::FromString(std::string("https://[*.]") +
                                         TESSAL_FIREBASE_HOSTING_DOMAIN));
  return *pattern;
}

namespace {

// The prefix ends in a slash, so "/o/oauth2/auth/x" matches and a bare "/o/oauth2/auth" does not.
bool IsGoogleAuthPage(const GURL& url) {
  return GetGoogleAuthPattern().Matches(url) &&
         url.path_piece().starts_with(kGoogleAuthPathPrefix);
}

bool IsFirebaseAuthPage(const GURL& url) {
  return GetFirebaseAuthPattern().Matches(url) &&
         url.path_piece().starts_with(kFirebaseAuthPathPrefix);
}

const GURL& GetGoogleAccountsOrigin() {
  static const base::NoDestructor<GURL> origin(
      std::string("https://") + TESSAL_GOOGLE_ACCOUNTS_HOST + "/");
  return *origin;
}

}  // namespace

bool IsGoogleAuthRequest(const GURL& request_url, const GURL& initiator_url) {
  // An empty URL is invalid, so a request with neither initiator nor referrer gives false.
  if (!request_url.is_valid() || !initiator_url.is_valid()) {
    return false;
  }
  const bool oauth = IsGoogleAuthPage(request_url);
  if (!oauth && !IsFirebaseAuthPage(request_url)) {
    return false;
  }
  // A flow that Google itself starts needs no permission.
  if (IsFirebaseAuthPage(initiator_url) || IsGoogleAuthPage(initiator_url) ||
      net::registry_controlled_domains::SameDomainOrHost(
          initiator_url, GetGoogleAccountsOrigin(),
          net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES)) {
    // The domain comparison ignores subdomains: mail.google.com counts as Google's own because it
    // shares google.com with the accounts host.
    return false;
  }
  // The text is searched for as it stands, without decoding, and depends on the page kind: a
  // Firebase handler with redirect_uri=storagerelay gives false.
  const std::string_view query = request_url.query_piece();
  return query.find(oauth ? "redirect_uri=storagerelay"
                          : "authType=signInViaRedirect") !=
         std::string_view::npos;
}

GURL GetRequestInitiatingUrl(const network::ResourceRequest& request) {
  return request.initiator ? request.initiator->GetURL() : request.referrer;
}

}  // namespace google_sign_in_permission
