// The Google sign-in permission's fixed parts: its feature and the two kinds
// of sign-in pages it is about, Google's OAuth page and Firebase-hosted auth
// handlers. The cookie view lets those pages use their cookies on the sites
// that may sign in; the permission's checks match requests against them.
//
//   if (GetGoogleAuthPattern().Matches(url) &&
//       url.path_piece().starts_with(kGoogleAuthPathPrefix)) ...
//
// A content-settings pattern names no path, so each pattern comes with the
// path prefix that a sign-in page's URL also has.
//
// Threading: the patterns are built once, on first use; any thread.

#ifndef COMPONENTS_PERMISSIONS_GOOGLE_SIGN_IN_PERMISSION_UTIL_H_
#define COMPONENTS_PERMISSIONS_GOOGLE_SIGN_IN_PERMISSION_UTIL_H_

#include "base/feature_list.h"
#include "components/content_settings/core/common/content_settings_pattern.h"

class GURL;

namespace network {
struct ResourceRequest;
}

namespace google_sign_in_permission {

// Sign-in flows of other sites need the user's permission (on by default).
BASE_DECLARE_FEATURE(kPelvaGoogleSignInPermission);

inline constexpr char kGoogleAuthPathPrefix[] = "/o/oauth2/auth/";
inline constexpr char kFirebaseAuthPathPrefix[] = "/__/auth/";

// https on Google's accounts host.
const ContentSettingsPattern& GetGoogleAuthPattern();
// https on the Firebase hosting domain and its subdomains.
const ContentSettingsPattern& GetFirebaseAuthPattern();

// Whether `request_url` starts another site's sign-in with Google: an OAuth
// page asked to relay to storage, or a Firebase handler asked to sign in by
// redirect, not started from Google's own pages.
bool IsGoogleAuthRequest(const GURL& request_url, const GURL& initiator_url);
// The URL of the request's initiator origin, else its referrer.
GURL GetRequestInitiatingUrl(const network::ResourceRequest& request);

}  // namespace google_sign_in_permission

#endif  // COMPONENTS_PERMISSIONS_GOOGLE_SIGN_IN_PERMISSION_UTIL_H_
