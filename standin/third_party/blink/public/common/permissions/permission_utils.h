// Permission types of the browser and their names, and the names the web
// Permissions API reports. The system's types are 47 to 55; its names 38 to
// 46.
//
//   blink::GetPermissionString(blink::PermissionType::PELVA_ADS);  //
//   "PelvaAds"
//
// Threading: pure functions; any thread.

#ifndef THIRD_PARTY_BLINK_PUBLIC_COMMON_PERMISSIONS_PERMISSION_UTILS_H_
#define THIRD_PARTY_BLINK_PUBLIC_COMMON_PERMISSIONS_PERMISSION_UTILS_H_

#include <optional>
#include <string>
#include <string_view>

#include "components/content_settings/core/common/content_settings_types.h"

namespace blink {

enum class PermissionType {
  // The platform's own types that the stand-in carries.
  GEOLOCATION = 1,
  NOTIFICATIONS = 2,
  SENSORS = 17,
  IDLE_DETECTION = 27,
  STORAGE_ACCESS_GRANT = 30,
  TOP_LEVEL_STORAGE_ACCESS = 41,

  PELVA_ADS = 47,
  PELVA_COSMETIC_FILTERING = 48,
  PELVA_TRACKERS = 49,
  PELVA_HTTP_UPGRADABLE_RESOURCES = 50,
  PELVA_FINGERPRINTING_V2 = 51,
  PELVA_PALISAR = 52,
  PELVA_REFERRERS = 53,
  PELVA_COOKIES = 54,
  PELVA_GOOGLE_SIGN_IN = 55,

  NUM = 56,
};

// REQUIRES: a value of the enumeration other than NUM (checked: asking for
// another is a programming error).
std::string GetPermissionString(PermissionType type);

// The permission type of a content-settings type, if it has one.
std::optional<PermissionType> PermissionTypeFromContentSettingsType(
    ContentSettingsType type);
// The content-settings type that records a permission type, if one does.
std::optional<ContentSettingsType> ContentSettingsTypeFromPermissionType(
    PermissionType type);

namespace mojom {

// The names a permission status reports to pages.
enum class PermissionName {
  GEOLOCATION = 0,
  NOTIFICATIONS = 1,
  PELVA_ADS = 38,
  PELVA_COSMETIC_FILTERING = 39,
  PELVA_TRACKERS = 40,
  PELVA_HTTP_UPGRADABLE_RESOURCES = 41,
  PELVA_FINGERPRINTING_V2 = 42,
  PELVA_PALISAR = 43,
  PELVA_REFERRERS = 44,
  PELVA_COOKIES = 45,
  PELVA_GOOGLE_SIGN_IN = 46,
};

// "" for a value outside the enumeration (it may arrive from a renderer).
std::string_view PermissionNameToString(PermissionName name);

}  // namespace mojom
}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_PERMISSIONS_PERMISSION_UTILS_H_
