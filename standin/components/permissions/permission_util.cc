/*
 * Turns a content-settings type into its permission string by way of blink's permission type; only
 * the sign-in type has its text here.
 */
#include "components/permissions/permission_util.h"

#include "base/check.h"
#include "third_party/blink/public/common/permissions/permission_utils.h"

namespace permissions {

// static
std::string PermissionUtil::GetPermissionString(ContentSettingsType type) {
  // The sign-in type answers directly, without a permission type.
  if (type == ContentSettingsType::PELVA_GOOGLE_SIGN_IN) {
    return "PelvaGoogleSignInPermission";
  }
  std::optional<blink::PermissionType> permission =
      blink::PermissionTypeFromContentSettingsType(type);
  // A type without a permission type ends the process, in release builds too.
  CHECK(permission) << "content-settings type " << static_cast<int>(type)
                    << " is no permission";
  return blink::GetPermissionString(*permission);
}

}  // namespace permissions
