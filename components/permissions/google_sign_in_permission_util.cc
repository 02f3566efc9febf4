#include "components/permissions/google_sign_in_permission_util.h"

#include <string>

#include "base/no_destructor.h"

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

}  // namespace google_sign_in_permission
