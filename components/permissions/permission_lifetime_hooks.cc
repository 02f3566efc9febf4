/*
 * Links permission decisions to the lifetime manager through two hooks. Installation sets a static
 * hook on PermissionManager; that hook gives each of a manager's contexts ReportDecision(), which
 * looks up the profile's lifetime manager and passes the decision on.
 */
#include "components/permissions/permission_lifetime_hooks.h"

#include "base/functional/bind.h"
#include "components/permissions/permission_context_base.h"
#include "components/permissions/permission_lifetime_manager.h"
#include "components/permissions/permission_lifetime_manager_factory.h"
#include "components/permissions/permission_manager.h"

namespace permissions {
namespace {

void ReportDecision(content::BrowserContext* context,
                    const PermissionRequest& request,
                    const GURL& requesting_origin,
                    const GURL& embedding_origin,
                    PermissionDecision decision) {
  // The lookup may give no lifetime manager; the decision is then not tracked.
  if (PermissionLifetimeManager* manager =
          PermissionLifetimeManagerFactory::GetForBrowserContext(context)) {
    manager->PermissionDecided(request, requesting_origin, embedding_origin,
                               decision);
  }
}

void GiveContextsLifetimeGetter(PermissionManager& manager) {
  for (const auto& [type, context] : manager.contexts()) {
    context->set_decided_hook(base::BindRepeating(&ReportDecision));
  }
}

}  // namespace

void InstallPermissionLifetimeHooks() {
  PermissionManager::SetContextsCreatedHook(&GiveContextsLifetimeGetter);
}

}  // namespace permissions
