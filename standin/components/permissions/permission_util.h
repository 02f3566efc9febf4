// Permission helpers over content-settings types.
//
//   PermissionUtil::GetPermissionString(ContentSettingsType::PELVA_ADS);
//
// Threading: pure functions; any thread.

#ifndef COMPONENTS_PERMISSIONS_PERMISSION_UTIL_H_
#define COMPONENTS_PERMISSIONS_PERMISSION_UTIL_H_

#include <string>

#include "components/content_settings/core/common/content_settings_types.h"

namespace permissions {

class PermissionUtil {
 public:
  // The permission string of a type that is a permission.
  // REQUIRES: `type` has a permission type (checked).
  static std::string GetPermissionString(ContentSettingsType type);
};

}  // namespace permissions

#endif  // COMPONENTS_PERMISSIONS_PERMISSION_UTIL_H_
