// The browser side of one permission of a profile: it keeps the requests
// still waiting for the user, persists a kept decision as the content
// setting of (requesting origin, embedding origin) and answers the asker.
//
//   PermissionRequest* request = context->RequestPermission(
//       id, requesting, embedding, base::BindOnce(&OnAnswer));
//   request->PermissionGranted(/*is_one_time=*/false);  // ALLOW stored
//
// The embedder can watch decisions through a decided hook that runs before
// the context's own handling.
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_CONTEXT_BASE_H_
#define STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_CONTEXT_BASE_H_

#include <map>
#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/raw_ptr.h"
#include "base/memory/weak_ptr.h"
#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/content_settings_types.h"
#include "components/permissions/permission_request.h"
#include "components/permissions/permission_request_id.h"
#include "components/permissions/request_type.h"
#include "url/gurl.h"

class HostContentSettingsMap;

namespace content {
class BrowserContext;
}

namespace permissions {

class PermissionContextBase {
 public:
  using BrowserPermissionCallback = base::OnceCallback<void(ContentSetting)>;
  // Sees a decision on a still pending request, before it is persisted.
  using DecidedHook =
      base::RepeatingCallback<void(content::BrowserContext* context,
                                   const PermissionRequest& request,
                                   const GURL& requesting_origin,
                                   const GURL& embedding_origin,
                                   PermissionDecision decision)>;

  // `browser_context` and `map` must outlive the context.
  PermissionContextBase(content::BrowserContext* browser_context,
                        HostContentSettingsMap* map,
                        ContentSettingsType content_settings_type,
                        RequestType request_type);
  PermissionContextBase(const PermissionContextBase&) = delete;
  PermissionContextBase& operator=(const PermissionContextBase&) = delete;
  virtual ~PermissionContextBase();

  ContentSettingsType content_settings_type() const {
    return content_settings_type_;
  }
  content::BrowserContext* browser_context() const { return browser_context_; }

  // The stored setting for the pair (the type's default when none).
  ContentSetting GetPermissionStatus(const GURL& requesting_origin,
                                     const GURL& embedding_origin) const;

  // Keeps a new pending request under `id` and returns it (owned by the
  // context until it finishes). The callback gets ALLOW or BLOCK for a kept
  // decision, ASK otherwise.
  PermissionRequest* RequestPermission(const PermissionRequestID& id,
                                       const GURL& requesting_origin,
                                       const GURL& embedding_origin,
                                       BrowserPermissionCallback callback);
  // The pending request kept under the text of its id, or null.
  PermissionRequest* FindPendingRequest(const std::string& id) const;

  void set_decided_hook(DecidedHook hook) { decided_hook_ = std::move(hook); }

 private:
  struct Pending;

  void PermissionDecided(const PermissionRequestID& id,
                         const GURL& requesting_origin,
                         const GURL& embedding_origin,
                         PermissionDecision decision);
  void RequestFinished(const std::string& id);

  const raw_ptr<content::BrowserContext> browser_context_;
  const raw_ptr<HostContentSettingsMap> map_;
  const ContentSettingsType content_settings_type_;
  const RequestType request_type_;
  DecidedHook decided_hook_;
  std::map<std::string, std::unique_ptr<Pending>> pending_requests_;
  base::WeakPtrFactory<PermissionContextBase> weak_factory_{this};
};

}  // namespace permissions

#endif  // STANDIN_COMPONENTS_PERMISSIONS_PERMISSION_CONTEXT_BASE_H_
