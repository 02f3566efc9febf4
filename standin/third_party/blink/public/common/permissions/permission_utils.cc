/*
 * Translates permission types to display strings, to and from content-settings types, and web
 * permission names to the text pages see. Three constant tables hold the pairs, and each function
 * scans one of them from the top, returning at the first match. Nothing is changed at run time, so
 * calls need no order or locking. A missing row shows up only when a lookup runs: one function
 * treats it as a fatal error, the others return an empty result.
 */
#include "third_party/blink/public/common/permissions/permission_utils.h"

#include <utility>

#include "base/check.h"
#include "base/notreached.h"

namespace blink {
namespace {

using P = PermissionType;
using T = ContentSettingsType;

// The texts can't be derived from the enumerators: PELVA_GOOGLE_SIGN_IN gives
// "PelvaGoogleSignInPermission", and STORAGE_ACCESS_GRANT gives "StorageAccess". A new
// PermissionType needs a row here, or GetPermissionString fails for it.
constexpr std::pair<PermissionType, const char*> kPermissionStrings[] = {
    {P::GEOLOCATION, "Geolocation"},
    {P::NOTIFICATIONS, "Notifications"},
    {P::SENSORS, "Sensors"},
    {P::IDLE_DETECTION, "IdleDetection"},
    {P::STORAGE_ACCESS_GRANT, "StorageAccess"},
    {P::TOP_LEVEL_STORAGE_ACCESS, "TopLevelStorageAccess"},
    {P::PELVA_ADS, "PelvaAds"},
    {P::PELVA_COSMETIC_FILTERING, "PelvaCosmeticFiltering"},
    {P::PELVA_TRACKERS, "PelvaTrackers"},
    {P::PELVA_HTTP_UPGRADABLE_RESOURCES, "PelvaHttpUpgradableResource"},
    {P::PELVA_FINGERPRINTING_V2, "PelvaFingerprintingV2"},
    {P::PELVA_PALISAR, "PelvaPalisar"},
    {P::PELVA_REFERRERS, "PelvaReferrers"},
    {P::PELVA_COOKIES, "PelvaCookies"},
    {P::PELVA_GOOGLE_SIGN_IN, "PelvaGoogleSignInPermission"},
};

// Read in both directions, so a value should appear once on either side; with a duplicate, the
// later row would be ignored in that direction.
constexpr std::pair<ContentSettingsType, PermissionType>
    kFromContentSettings[] = {
        {T::GEOLOCATION, P::GEOLOCATION},
        {T::NOTIFICATIONS, P::NOTIFICATIONS},
        {T::SENSORS, P::SENSORS},
        {T::IDLE_DETECTION, P::IDLE_DETECTION},
        {T::STORAGE_ACCESS, P::STORAGE_ACCESS_GRANT},
        {T::TOP_LEVEL_STORAGE_ACCESS, P::TOP_LEVEL_STORAGE_ACCESS},
        {T::PELVA_ADS, P::PELVA_ADS},
        {T::PELVA_COSMETIC_FILTERING, P::PELVA_COSMETIC_FILTERING},
        {T::PELVA_TRACKERS, P::PELVA_TRACKERS},
        {T::PELVA_HTTP_UPGRADABLE_RESOURCES,
         P::PELVA_HTTP_UPGRADABLE_RESOURCES},
        {T::PELVA_FINGERPRINTING_V2, P::PELVA_FINGERPRINTING_V2},
        {T::PELVA_PALISAR, P::PELVA_PALISAR},
        {T::PELVA_REFERRERS, P::PELVA_REFERRERS},
        {T::PELVA_COOKIES, P::PELVA_COOKIES},
        {T::PELVA_GOOGLE_SIGN_IN, P::PELVA_GOOGLE_SIGN_IN},
};

// Shorter than the tables above: PermissionName has no entries for sensors, idle detection or
// storage access.
constexpr std::pair<mojom::PermissionName, std::string_view> kNames[] = {
    {mojom::PermissionName::GEOLOCATION, "geolocation"},
    {mojom::PermissionName::NOTIFICATIONS, "notifications"},
    {mojom::PermissionName::PELVA_ADS, "pelva_ads"},
    {mojom::PermissionName::PELVA_COSMETIC_FILTERING,
     "pelva_cosmetic_filtering"},
    {mojom::PermissionName::PELVA_TRACKERS, "pelva_trackers"},
    {mojom::PermissionName::PELVA_HTTP_UPGRADABLE_RESOURCES,
     "pelva_http_upgradable_resources"},
    {mojom::PermissionName::PELVA_FINGERPRINTING_V2, "pelva_fingerprinting_v2"},
    {mojom::PermissionName::PELVA_PALISAR, "pelva_palisar"},
    {mojom::PermissionName::PELVA_REFERRERS, "pelva_referrers"},
    {mojom::PermissionName::PELVA_COOKIES, "pelva_cookies"},
    {mojom::PermissionName::PELVA_GOOGLE_SIGN_IN, "pelva_google_sign_in"},
};

}  // namespace

std::string GetPermissionString(PermissionType type) {
  for (const auto& [t, text] : kPermissionStrings) {
    if (t == type) {
      return text;
    }
  }
  // No return follows, so this must not come back. NUM, for example, matches no row and ends here.
  NOTREACHED() << "no permission string for type " << static_cast<int>(type);
}

std::optional<PermissionType> PermissionTypeFromContentSettingsType(
    ContentSettingsType type) {
  for (const auto& [content_type, permission] : kFromContentSettings) {
    if (content_type == type) {
      return permission;
    }
  }
  return std::nullopt;
}

std::optional<ContentSettingsType> ContentSettingsTypeFromPermissionType(
    PermissionType type) {
  for (const auto& [content_type, permission] : kFromContentSettings) {
    if (permission == type) {
      return content_type;
    }
  }
  return std::nullopt;
}

namespace mojom {

// The returned view points at a string literal, so it stays valid for the life of the program.
std::string_view PermissionNameToString(PermissionName name) {
  for (const auto& [n, text] : kNames) {
    if (n == name) {
      return text;
    }
  }
  // Reached by a number cast to PermissionName without a row, such as 2.
  return std::string_view();
}

}  // namespace mojom
}  // namespace blink
