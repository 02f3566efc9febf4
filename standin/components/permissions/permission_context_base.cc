/*
 * Carries a permission request from its creation to the answer. RequestPermission stores the
 * request with the asker's callback and ties it to two methods here: PermissionDecided handles the
 * user's decision, RequestFinished removes the entry. Both find the entry in pending_requests_ by
 * the text of its id, so ids must be unique among pending requests. A decision has to arrive
 * before the finish, since afterwards there is no entry left to answer.
 */
#include "components/permissions/permission_context_base.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"

namespace permissions {

struct PermissionContextBase::Pending {
  std::unique_ptr<PermissionRequest> request;
  BrowserPermissionCallback callback;
};

PermissionContextBase::PermissionContextBase(
    content::BrowserContext* browser_context,
    HostContentSettingsMap* map,
    ContentSettingsType content_settings_type,
    RequestType request_type)
    : browser_context_(browser_context),
      map_(map),
      content_settings_type_(content_settings_type),
      request_type_(request_type) {}

PermissionContextBase::~PermissionContextBase() = default;

ContentSetting PermissionContextBase::GetPermissionStatus(
    const GURL& requesting_origin,
    const GURL& embedding_origin) const {
  return map_->GetContentSetting(requesting_origin, embedding_origin,
                                 content_settings_type_);
}

PermissionRequest* PermissionContextBase::RequestPermission(
    const PermissionRequestID& id,
    const GURL& requesting_origin,
    const GURL& embedding_origin,
    BrowserPermissionCallback callback) {
  const std::string key = id.ToString();
  DCHECK(!pending_requests_.count(key));
  auto pending = std::make_unique<Pending>();
  // Both callbacks hold weak pointers, so a request that reports after the context is gone does
  // nothing.
  pending->request = std::make_unique<PermissionRequest>(
      requesting_origin, request_type_,
      base::BindRepeating(&PermissionContextBase::PermissionDecided,
                          weak_factory_.GetWeakPtr(), id, requesting_origin,
                          embedding_origin),
      base::BindOnce(&PermissionContextBase::RequestFinished,
                     weak_factory_.GetWeakPtr(), key));
  pending->callback = std::move(callback);
  // Taken before the entry moves into the map; the pointee stays at the same address because the
  // map owns it through unique_ptr.
  PermissionRequest* request = pending->request.get();
  pending_requests_[key] = std::move(pending);
  return request;
}

PermissionRequest* PermissionContextBase::FindPendingRequest(
    const std::string& id) const {
  auto it = pending_requests_.find(id);
  return it == pending_requests_.end() ? nullptr : it->second->request.get();
}

void PermissionContextBase::PermissionDecided(const PermissionRequestID& id,
                                              const GURL& requesting_origin,
                                              const GURL& embedding_origin,
                                              PermissionDecision decision) {
  // A decision for an entry already finished is ignored: no hook, no stored setting, no answer.
  auto it = pending_requests_.find(id.ToString());
  if (it == pending_requests_.end()) {
    return;
  }
  if (decided_hook_) {
    decided_hook_.Run(browser_context_, *it->second->request,
                      requesting_origin, embedding_origin, decision);
  }
  // Allow and deny are stored and answered as ALLOW or BLOCK. Allow this time answers ALLOW but
  // stores nothing, so GetPermissionStatus is unchanged by it. Any other decision stores nothing
  // and answers ASK.
  ContentSetting answer = CONTENT_SETTING_ASK;
  if (decision == PermissionDecision::kAllow ||
      decision == PermissionDecision::kDeny) {
    answer = decision == PermissionDecision::kAllow ? CONTENT_SETTING_ALLOW
                                                    : CONTENT_SETTING_BLOCK;
    map_->SetContentSettingDefaultScope(requesting_origin, embedding_origin,
                                        content_settings_type_, answer);
  } else if (decision == PermissionDecision::kAllowThisTime) {
    answer = CONTENT_SETTING_ALLOW;
  }
  // The callback can run once; after that it is null, and a further decision on the same entry
  // gives the asker no second answer.
  if (it->second->callback) {
    std::move(it->second->callback).Run(answer);
  }
}

void PermissionContextBase::RequestFinished(const std::string& id) {
  // Destroys the request too, so pointers handed out by RequestPermission or FindPendingRequest
  // end here. A callback that has not run is dropped without an answer.
  pending_requests_.erase(id);
}

}  // namespace permissions
