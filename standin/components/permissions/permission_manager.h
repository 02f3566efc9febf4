// A profile's permissions: one context per permission it can ask for.
//
//   PermissionManager manager(profile, map);
//   manager.GetPermissionContext(ContentSettingsType::GEOLOCATION);
//
// The embedder sees every manager right after its contexts exist through a
// process-wide hook, to give the contexts its own decided hook.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_MANAGER_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_MANAGER_H_

#include <map>
#include <memory>

#include "components/content_settings/core/common/content_settings_types.h"
#include "components/permissions/permission_context_base.h"

class HostContentSettingsMap;

namespace content {
class BrowserContext;
}

namespace permissions {

class PermissionManager {
 public:
  using ContextsCreatedHook = void (*)(PermissionManager& manager);
  // Null: none. Set at start-up, before profiles.
  static void SetContextsCreatedHook(ContextsCreatedHook hook);

  // `browser_context` and `map` must outlive the manager.
  PermissionManager(content::BrowserContext* browser_context,
                    HostContentSettingsMap* map);
  PermissionManager(const PermissionManager&) = delete;
  PermissionManager& operator=(const PermissionManager&) = delete;
  ~PermissionManager();

  // Null for a type without a context.
  PermissionContextBase* GetPermissionContext(ContentSettingsType type);
  const std::map<ContentSettingsType, std::unique_ptr<PermissionContextBase>>&
  contexts() const {
    return contexts_;
  }

 private:
  std::map<ContentSettingsType, std::unique_ptr<PermissionContextBase>>
      contexts_;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_MANAGER_H_
