/*
 * Declares the former local-state keys and folds or clears former profile keys at start-up. Two
 * profile steps carry a stored choice over before they erase its old key: one into the shortcuts
 * switch, the other, through NTPBackgroundPrefs, into the background dictionary. The other steps
 * only clear. Erasing the old key is what keeps a later start from overwriting a newer choice with
 * the old one.
 */
#include "components/ntp_background_images/browser/ntp_background_images_prefs.h"

#include "base/values.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_prefs.h"
#include "components/ntp_background_images/common/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace ntp_background_images {

// PrefService works on registered keys, so this has to run before the local state is migrated. A
// key may leave this list only together with its ClearPref call below.
void RegisterNewTabPageLocalStatePrefs(PrefRegistrySimple* registry) {
  registry->RegisterListPref(prefs::kNewTabsCreated);
  registry->RegisterListPref(prefs::kSponsoredNewTabsCreated);
  registry->RegisterDictionaryPref(
      prefs::kNewTabPageCachedSuperReferralComponentInfo);
  registry->RegisterStringPref(
      prefs::kNewTabPageCachedSuperReferralComponentData, "");
  registry->RegisterStringPref(prefs::kNewTabPageCachedSuperReferralCode, "");
  registry->RegisterBooleanPref(
      prefs::kNewTabPageGetInitialSRComponentInProgress, false);
  registry->RegisterIntegerPref(prefs::kCustomizeUsageU7K, -1);
}

void MigrateObsoleteNewTabPageLocalStatePrefs(PrefService* local_state) {
  local_state->ClearPref(prefs::kNewTabsCreated);
  local_state->ClearPref(prefs::kSponsoredNewTabsCreated);
  local_state->ClearPref(prefs::kNewTabPageCachedSuperReferralComponentInfo);
  local_state->ClearPref(prefs::kNewTabPageCachedSuperReferralComponentData);
  local_state->ClearPref(prefs::kNewTabPageCachedSuperReferralCode);
  local_state->ClearPref(prefs::kNewTabPageGetInitialSRComponentInProgress);
  local_state->ClearPref(prefs::kCustomizeUsageU7K);
}

void MigrateNewTabPageShowTopSitesPref(PrefService* pref_service) {
  const PrefService::Preference* top_sites =
      pref_service->FindPreference(kNewTabPageShowTopSites);
  // The test is where the value comes from, not what it equals: a stored value that matches the
  // default is still copied, while an untouched switch leaves the shortcuts setting alone.
  if (!top_sites->IsDefaultValue()) {
    pref_service->SetBoolean(::prefs::kNtpShortcutsVisible,
                             top_sites->GetValue()->GetBool());
  }
  // Clearing comes after the copy, because top_sites looks up its current value and would then
  // report the default.
  pref_service->ClearPref(kNewTabPageShowTopSites);
  pref_service->ClearPref(kNewTabPageShowRewards);
  pref_service->ClearPref(kNewTabPageShowTogether);
  pref_service->ClearPref(kNewTabPageHideAllWidgets);
}

void MigrateNewTabPageCustomBackgroundPref(PrefService* pref_service) {
  const PrefService::Preference* custom_enabled =
      pref_service->FindPreference(prefs::kNewTabPageCustomBackgroundEnabled);
  // Null means that this registration lacks the old switch, so there is nothing to read or to
  // clear.
  if (!custom_enabled || custom_enabled->IsDefaultValue()) {
    return;
  }
  // A stored false leaves the background type alone but still reaches the clear below.
  if (custom_enabled->GetValue()->GetBool()) {
    NTPBackgroundPrefs(pref_service)
        .SetType(NTPBackgroundPrefs::Type::kCustomImage);
  }
  pref_service->ClearPref(prefs::kNewTabPageCustomBackgroundEnabled);
}

void MigrateObsoleteNewTabPageProfilePrefs(PrefService* pref_service) {
  pref_service->ClearPref(kCountToBrandedWallpaper);
  pref_service->ClearPref(kBrandedWallpaperNotificationDismissed);
  pref_service->ClearPref(kNewTabPageShowBrandedBackgroundImage);
  pref_service->ClearPref(kNewTabPageSuperReferralThemesOption);
}

}  // namespace ntp_background_images
