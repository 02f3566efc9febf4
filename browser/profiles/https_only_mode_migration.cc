/*
 * Moves HTTPS-only mode between a preference and the all-sites HTTPS-upgrade setting, in the
 * direction the feature picks. Either way the target is written before the source is cleared, and
 * nothing is written unless the source holds strict mode.
 */
#include "browser/profiles/https_only_mode_migration.h"

#include "base/feature_list.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/common/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

void MigrateHttpsOnlyModePref(Profile* profile) {
  PrefService* prefs = profile->GetPrefs();
  HostContentSettingsMap* map =
      HostContentSettingsMapFactory::GetForProfile(profile);
  if (!map) {
    return;
  }
  // An empty address stands for all sites.
  const GURL all_sites;
  if (base::FeatureList::IsEnabled(net::features::kPelvaHttpsByDefault)) {
    if (prefs->GetBoolean(prefs::kHttpsOnlyModeEnabled)) {
      pelva_palisar::SetHttpsUpgradeControlType(
          map, pelva_palisar::ControlType::BLOCK, all_sites);
      prefs->SetBoolean(prefs::kHttpsOnlyModeEnabled, false);
    }
    // Without this return the code below would find the BLOCK just written and move it straight
    // back into the preference, undoing the step.
    return;
  }
  if (pelva_palisar::GetHttpsUpgradeControlType(map, all_sites) ==
      pelva_palisar::ControlType::BLOCK) {
    prefs->SetBoolean(prefs::kHttpsOnlyModeEnabled, true);
    pelva_palisar::SetHttpsUpgradeControlType(
        map, pelva_palisar::ControlType::BLOCK_THIRD_PARTY, all_sites);
  }
}
