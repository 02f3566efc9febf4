// The prompt that asks to install the Widevine content-decryption module.
// Allowing opts the browser in and installs the module; denying with the
// prompt's don't-ask-again box ticked stops further prompts in the profile.
//
//   request_manager->AddRequest(std::make_unique<WidevinePermissionRequest>(
//       profile->GetPrefs(), origin, /*is_restart_required=*/false));
//
// Threading: the UI thread.

#ifndef BROWSER_WIDEVINE_WIDEVINE_PERMISSION_REQUEST_H_
#define BROWSER_WIDEVINE_WIDEVINE_PERMISSION_REQUEST_H_

#include <string>

#include "base/memory/raw_ptr.h"
#include "components/permissions/permission_request.h"

class PrefService;

namespace component_updater {
class ComponentUpdateService;
}

class WidevinePermissionRequest : public permissions::PermissionRequest {
 public:
  // `prefs` (the profile's) must outlive the request. The request asks
  // without a gesture from the page's main frame, and repeated dismissals
  // embargo the origin.
  WidevinePermissionRequest(PrefService* prefs,
                            const GURL& requesting_origin,
                            bool is_restart_required);
  WidevinePermissionRequest(const WidevinePermissionRequest&) = delete;
  WidevinePermissionRequest& operator=(const WidevinePermissionRequest&) =
      delete;
  ~WidevinePermissionRequest() override;

  // permissions::PermissionRequest:
  std::u16string GetMessageTextFragment() const override;

  bool is_restart_required() const { return is_restart_required_; }

 private:
  void PermissionDecided(permissions::PermissionDecision decision);

  const raw_ptr<PrefService> prefs_;
  // Kept for the decision; the DRM tab helper, the one creator, passes false.
  const bool is_restart_required_;
};

// Opts the browser in to Widevine ("pelva.widevine_opted_in") and installs
// the module now, once: a second call finds the opt-in and does nothing.
void EnableWidevineCdm();
// As above over the given browser-wide services, which must outlive the
// registration.
void EnableWidevineCdm(PrefService* local_state,
                       component_updater::ComponentUpdateService* cus);

#endif  // BROWSER_WIDEVINE_WIDEVINE_PERMISSION_REQUEST_H_
