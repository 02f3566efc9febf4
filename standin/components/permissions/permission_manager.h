// A profile's permissions: one context per permission it can ask for.
//
//   PermissionManager manager(profile, map);
//   manager.GetPermissionContext(ContentSettingsType::GEOLOCATION);
//
// The embedder sees every manager right after its contexts exist through a
// process-wide hook, to give the contexts its own decided hook.
//
// It answers its browser context's permission controller while it lives: a
// document's status is its origin's setting, and a request that is still at
// ask goes to the prompt of the document's tab.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_MANAGER_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_MANAGER_H_

#include <cstdint>
#include <map>
#include <memory>

#include "base/memory/raw_ptr.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "components/permissions/permission_context_base.h"
#include "content/public/browser/permission_controller_delegate.h"

class HostContentSettingsMap;

namespace content {
class BrowserContext;
}

namespace permissions {

class PermissionManager : public content::PermissionControllerDelegate {
 public:
  using ContextsCreatedHook = void (*)(PermissionManager& manager);
  // Null: none. Set at start-up, before profiles.
  static void SetContextsCreatedHook(ContextsCreatedHook hook);

  // `browser_context` and `map` must outlive the manager.
  PermissionManager(content::BrowserContext* browser_context,
                    HostContentSettingsMap* map);
  PermissionManager(const PermissionManager&) = delete;
  PermissionManager& operator=(const PermissionManager&) = delete;
  ~PermissionManager() override;

  // Null for a type without a context.
  PermissionContextBase* GetPermissionContext(ContentSettingsType type);
  const std::map<ContentSettingsType, std::unique_ptr<PermissionContextBase>>&
  contexts() const {
    return contexts_;
  }

  // content::PermissionControllerDelegate: one permission per request.
  // Without a context the permission is denied; without a prompt in the tab
  // it stays at ask.
  blink::mojom::PermissionStatus GetPermissionStatusForCurrentDocument(
      blink::PermissionType permission,
      content::RenderFrameHost* render_frame_host) override;
  void RequestPermissionsFromCurrentDocument(
      content::RenderFrameHost* render_frame_host,
      const content::PermissionRequestDescription& description,
      StatusesCallback callback) override;

 private:
  PermissionContextBase* ContextFor(blink::PermissionType permission);

  const raw_ptr<content::BrowserContext> browser_context_;
  int64_t next_request_id_ = 0;
  std::map<ContentSettingsType, std::unique_ptr<PermissionContextBase>>
      contexts_;
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_MANAGER_H_
