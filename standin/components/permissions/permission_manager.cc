/*
 * Builds a fixed set of permission contexts for a browser context and answers its permission
 * queries and requests from them. A query maps the permission to a content settings type, finds
 * that type's context and turns its stored setting into a status. A request starts with the same
 * query and goes on to the tab's PermissionRequestManager only when the status is ASK. The context
 * then owns the pending request, while the request manager receives a pointer to it.
 */
#include "components/permissions/permission_manager.h"

#include <utility>
#include <vector>

#include "base/check_op.h"
#include "base/functional/bind.h"
#include "components/permissions/permission_request_manager.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"

namespace permissions {
namespace {

// A plain pointer without synchronization, read in the constructor: a hook set later does not
// reach managers that already exist.
PermissionManager::ContextsCreatedHook g_contexts_created_hook = nullptr;

blink::mojom::PermissionStatus ToStatus(ContentSetting setting) {
  switch (setting) {
    case CONTENT_SETTING_ALLOW:
      return blink::mojom::PermissionStatus::GRANTED;
    case CONTENT_SETTING_BLOCK:
      return blink::mojom::PermissionStatus::DENIED;
    // Settings other than allow and block, the default value among them, count as not decided.
    default:
      return blink::mojom::PermissionStatus::ASK;
  }
}

}  // namespace

// static
void PermissionManager::SetContextsCreatedHook(ContextsCreatedHook hook) {
  g_contexts_created_hook = hook;
}

PermissionManager::PermissionManager(content::BrowserContext* browser_context,
                                     HostContentSettingsMap* map)
    : browser_context_(browser_context) {
  // Only the types listed here get a context. For any other type GetPermissionContext returns null
  // and the status is DENIED, so supporting another permission starts with a row here.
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
  // Runs once the map is filled, so the hook can reach each context, and before this manager
  // becomes the delegate, so no query through the browser context arrives ahead of the hook's
  // changes.
  if (g_contexts_created_hook) {
    g_contexts_created_hook(*this);
  }
  browser_context_->SetPermissionControllerDelegate(this);
}

PermissionManager::~PermissionManager() {
  // Clears the delegate only while it is still this manager, so a replacement installed since
  // stays in place. The browser context must still be alive here.
  if (browser_context_->GetPermissionControllerDelegate() == this) {
    browser_context_->SetPermissionControllerDelegate(nullptr);
  }
}

PermissionContextBase* PermissionManager::GetPermissionContext(
    ContentSettingsType type) {
  auto it = contexts_.find(type);
  return it == contexts_.end() ? nullptr : it->second.get();
}

// Null in two cases: the permission has no content settings type, or that type has no context.
PermissionContextBase* PermissionManager::ContextFor(
    blink::PermissionType permission) {
  std::optional<ContentSettingsType> type =
      blink::ContentSettingsTypeFromPermissionType(permission);
  return type ? GetPermissionContext(*type) : nullptr;
}

blink::mojom::PermissionStatus
PermissionManager::GetPermissionStatusForCurrentDocument(
    blink::PermissionType permission,
    content::RenderFrameHost* render_frame_host) {
  PermissionContextBase* context = ContextFor(permission);
  if (!context) {
    return blink::mojom::PermissionStatus::DENIED;
  }
  // The stand-in's frames are main frames: they embed themselves.
  const GURL origin = render_frame_host->GetLastCommittedOrigin().GetURL();
  return ToStatus(context->GetPermissionStatus(origin, origin));
}

void PermissionManager::RequestPermissionsFromCurrentDocument(
    content::RenderFrameHost* render_frame_host,
    const content::PermissionRequestDescription& description,
    StatusesCallback callback) {
  // The callback gets one status for the single permission; a list of any other length ends the
  // process.
  CHECK_EQ(description.permissions.size(), 1u);
  const blink::PermissionType permission = description.permissions.front();
  const blink::mojom::PermissionStatus status =
      GetPermissionStatusForCurrentDocument(permission, render_frame_host);
  content::WebContents* contents =
      content::WebContents::FromRenderFrameHost(render_frame_host);
  // A null tab leads to a null request manager, so past the next check both are non-null.
  auto* request_manager =
      contents ? PermissionRequestManager::FromWebContents(contents) : nullptr;
  // Answers synchronously, before this method returns, when the setting is decided or there is
  // nowhere to prompt; in the latter case the status passed may be ASK.
  if (status != blink::mojom::PermissionStatus::ASK || !request_manager) {
    std::move(callback).Run({status});
    return;
  }
  const GURL origin = render_frame_host->GetLastCommittedOrigin().GetURL();
  content::RenderProcessHost* process = render_frame_host->GetProcess();
  // ContextFor cannot return null here, because a missing context gave DENIED above and was
  // answered there.
  request_manager->AddRequest(ContextFor(permission)->RequestPermission(
      PermissionRequestID(process ? process->GetID() : -1,
                          contents->GetPrimaryMainFrameTreeNodeId(),
                          ++next_request_id_),
      origin, origin,
      base::BindOnce(
          [](StatusesCallback callback, ContentSetting setting) {
            // The answer comes from the decision, not from a new query: a one-time allow gives
            // GRANTED here, yet a later query still reads the stored setting.
            std::move(callback).Run({ToStatus(setting)});
          },
          std::move(callback))));
}

}  // namespace permissions
