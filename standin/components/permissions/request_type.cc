/*
 * Maps each kind of request to the content-settings type that records its answer, or to none, with
 * one switch and no state.
 */
#include "components/permissions/request_type.h"

namespace permissions {

std::optional<ContentSettingsType> RequestTypeToContentSettingsType(
    RequestType request_type) {
  // There is no default case, so a compiler that warns about unhandled enumerators points out a
  // kind added later.
  switch (request_type) {
    case RequestType::kCameraStream:
      return ContentSettingsType::MEDIASTREAM_CAMERA;
    case RequestType::kGeolocation:
      return ContentSettingsType::GEOLOCATION;
    case RequestType::kMicStream:
      return ContentSettingsType::MEDIASTREAM_MIC;
    case RequestType::kMultipleDownloads:
      return ContentSettingsType::AUTOMATIC_DOWNLOADS;
    case RequestType::kNotifications:
      return ContentSettingsType::NOTIFICATIONS;
    case RequestType::kStorageAccess:
      return ContentSettingsType::STORAGE_ACCESS;
    case RequestType::kPelvaGoogleSignInPermission:
      return ContentSettingsType::PELVA_GOOGLE_SIGN_IN;
    case RequestType::kDiskQuota:
    case RequestType::kProtocolHandler:
    case RequestType::kWidevine:
      return std::nullopt;
  }
  // Reached only by a value that is no enumerator, such as a stray number cast to RequestType.
  return std::nullopt;
}

}  // namespace permissions
