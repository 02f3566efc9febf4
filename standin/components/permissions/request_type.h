// The kinds of permission request a prompt can hold, and the content-settings
// type each one decides. The numbers are stable; the embedder's own kinds are
// 28 and 29.
//
//   std::optional<ContentSettingsType> type =
//       RequestTypeToContentSettingsType(RequestType::kGeolocation);
//
// Threading: pure functions; any thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_REQUEST_TYPE_H_
#define STANDIN_COMPONENTS_PERMISSIONS_REQUEST_TYPE_H_

#include <optional>

#include "components/content_settings/core/common/content_settings_types.h"

namespace permissions {

enum class RequestType {
  kCameraStream = 3,
  kDiskQuota = 5,
  kGeolocation = 8,
  kMicStream = 11,
  kMultipleDownloads = 13,
  kNotifications = 15,
  kProtocolHandler = 16,
  kStorageAccess = 19,
  kWidevine = 28,
  kPelvaGoogleSignInPermission = 29,
};

// None for a kind that no content setting records (disk quota, protocol
// handlers, Widevine).
std::optional<ContentSettingsType> RequestTypeToContentSettingsType(
    RequestType request_type);

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_REQUEST_TYPE_H_
