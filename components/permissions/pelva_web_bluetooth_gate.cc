/*
 * Works out whether Web Bluetooth is allowed for a pair of origins by going through three checks
 * in a fixed order, where the first that refuses decides the result. The feature and the kill
 * switch do not depend on the page and come before the per-page setting.
 */
#include "components/permissions/pelva_web_bluetooth_gate.h"

#include "base/feature_list.h"
#include "base/metrics/field_trial_params.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/permissions/features.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace permissions {

WebBluetoothAllowed GetWebBluetoothAllowed(
    HostContentSettingsMap* map,
    const url::Origin& requesting_origin,
    const url::Origin& embedding_origin) {
  if (!base::FeatureList::IsEnabled(features::kPelvaWebBluetoothAPI)) {
    return WebBluetoothAllowed::kGloballyDisabled;
  }
  // Without such a trial parameter the value is empty, which does not block.
  if (base::GetFieldTrialParamValue("PermissionsKillSwitch", "Bluetooth") ==
      "blocked") {
    return WebBluetoothAllowed::kGloballyDisabled;
  }
  // Any setting but BLOCK passes, ask included.
  if (map->GetContentSetting(requesting_origin.GetURL(),
                             embedding_origin.GetURL(),
                             ContentSettingsType::BLUETOOTH_GUARD) ==
      CONTENT_SETTING_BLOCK) {
    return WebBluetoothAllowed::kBlockedByPolicy;
  }
  return WebBluetoothAllowed::kAllowed;
}

}  // namespace permissions
