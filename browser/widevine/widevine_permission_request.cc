/*
 * Builds the Widevine install prompt and carries out its answer. A decision comes back through the
 * callback bound in the constructor to PermissionDecided(), which either writes the profile's ask
 * setting or calls EnableWidevineCdm(). That function works on browser-wide services: it records
 * the opt-in in local state, registers the component and leaves the update request to the
 * registration's callback.
 */
#include "browser/widevine/widevine_permission_request.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "chrome/browser/browser_process.h"
#include "components/component_updater/component_updater_service.h"
#include "components/component_updater/widevine_cdm_component_installer_policy.h"
#include "components/constants/pref_names.h"
#include "components/pelva_component_updater/browser/pelva_component_registration.h"
#include "components/permissions/permission_prompt_strings.h"
#include "components/prefs/pref_service.h"
#include "ui/base/l10n/l10n_util.h"

WidevinePermissionRequest::WidevinePermissionRequest(
    PrefService* prefs,
    const GURL& requesting_origin,
    bool is_restart_required)
    : permissions::PermissionRequest(
          permissions::PermissionRequestData{
              .request_type = permissions::RequestType::kWidevine,
              .user_gesture = false,
              .requesting_origin = requesting_origin},
          // The request outlives its decision: the manager finishes it after.
          base::BindRepeating(&WidevinePermissionRequest::PermissionDecided,
                              base::Unretained(this)),
          base::DoNothing(),
          /*uses_automatic_embargo=*/true),
      prefs_(prefs),
      is_restart_required_(is_restart_required) {
  // PermissionDecided() dereferences this on a denial without a further check.
  DCHECK(prefs_);
}

WidevinePermissionRequest::~WidevinePermissionRequest() = default;

std::u16string WidevinePermissionRequest::GetMessageTextFragment() const {
  return l10n_util::GetStringUTF16(IDS_WIDEVINE_PERMISSION_REQUEST_TEXT_FRAGMENT);
}

void WidevinePermissionRequest::PermissionDecided(
    permissions::PermissionDecision decision) {
  // Every denial writes the setting: with the box unticked it becomes true, with it ticked false.
  // Decisions other than kDeny and kAllow fall through both branches and change nothing.
  if (decision == permissions::PermissionDecision::kDeny) {
    prefs_->SetBoolean(kAskWidevineInstall, !dont_ask_again());
  } else if (decision == permissions::PermissionDecision::kAllow) {
    EnableWidevineCdm();
  }
}

void EnableWidevineCdm() {
  EnableWidevineCdm(g_browser_process->local_state(),
                    g_browser_process->component_updater());
}

void EnableWidevineCdm(PrefService* local_state,
                       component_updater::ComponentUpdateService* cus) {
  if (local_state->GetBoolean(kWidevineOptedIn)) {
    return;
  }
  // Set before registering, so a second call returns above even if the first one's callback has
  // not run yet.
  local_state->SetBoolean(kWidevineOptedIn, true);
  pelva_component_updater::RegisterWidevineComponent(
      cus, local_state,
      base::BindOnce(
          [](component_updater::ComponentUpdateService* cus) {
            // The null callback means that nothing here waits for the update's result.
            cus->GetOnDemandUpdater().OnDemandUpdate(
                component_updater::kWidevineCdmComponentId,
                component_updater::OnDemandUpdater::Priority::FOREGROUND,
                component_updater::Callback());
          },
          cus));
}
