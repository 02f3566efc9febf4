#include "components/permissions/permission_manager.h"

#include <utility>

namespace permissions {
namespace {

PermissionManager::ContextsCreatedHook g_contexts_created_hook = nullptr;

}  // namespace

// static
void PermissionManager::SetContextsCreatedHook(ContextsCreatedHook hook) {
  g_contexts_created_hook = hook;
}

PermissionManager::PermissionManager(content::BrowserContext* browser_context,
                                     HostContentSettingsMap* map) {
  static constexpr std::pair<ContentSettingsType, RequestType> kContexts[] = {
      {ContentSettingsType::GEOLOCATION, RequestType::kGeolocation},
      {ContentSettingsType::NOTIFICATIONS, RequestType::kNotifications},
      {ContentSettingsType::MEDIASTREAM_MIC, RequestType::kMicStream},
      {ContentSettingsType::MEDIASTREAM_CAMERA, RequestType::kCameraStream},
      {ContentSettingsType::AUTOMATIC_DOWNLOADS,
       RequestType::kMultipleDownloads},
      {ContentSettingsType::STORAGE_ACCESS, RequestType::kStorageAccess},
      {ContentSettingsType::PELVA_GOOGLE_SIGN_IN,
       RequestType::kPelvaGoogleSignInPermission},
  };
  for (const auto& [type, request_type] : kContexts) {
    contexts_[type] = std::make_unique<PermissionContextBase>(
        browser_context, map, type, request_type);
  }
  if (g_contexts_created_hook) {
    g_contexts_created_hook(*this);
  }
}

PermissionManager::~PermissionManager() = default;

PermissionContextBase* PermissionManager::GetPermissionContext(
    ContentSettingsType type) {
  auto it = contexts_.find(type);
  return it == contexts_.end() ? nullptr : it->second.get();
}

}  // namespace permissions
