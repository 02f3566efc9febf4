#include "chrome/browser/prefs/browser_prefs.h"

#include "base/time/time.h"
#include "browser/pelva_local_state_prefs.h"
#include "browser/pelva_prefs_migration.h"
#include "browser/pelva_profile_prefs.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/pelva_sync/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace chrome {
namespace {

using user_prefs::PrefRegistrySyncable;

// The browsing-data keys of the platform. Only the system's additions are
// stood in, registered right after this point.
void RegisterBrowsingDataPrefs(PrefRegistrySyncable* registry) {}

// The policy-managed content-settings keys: one list per managed URL-pattern
// list, the system's two first. The platform's own lists and managed
// defaults are not stood in; nothing here reads them.
void RegisterPolicyProviderPrefs(PrefRegistrySyncable* registry) {
  static constexpr const char* kManagedPatternLists[] = {
      kManagedPalisarDisabledForUrls,
      kManagedPalisarEnabledForUrls,
  };
  for (const char* key : kManagedPatternLists) {
    registry->RegisterListPref(key);
  }
}

// The sync device keys that the system extends.
void RegisterSyncDevicePrefs(PrefRegistrySyncable* registry) {
  registry->RegisterBooleanPref(prefs::kSyncLocalDataOutOfSync, false);
  registry->RegisterTimePref(pelva_sync::prefs::kResetDevicesProgressTokenTime,
                             base::Time());
}

// The platform keys whose defaults the system changes, or that its
// migrations read and write, with the platform's own defaults and flags.
void RegisterPlatformProfilePrefs(PrefRegistrySyncable* registry) {
  constexpr uint32_t kSyncable = PrefRegistrySyncable::SYNCABLE_PREF;
  // 5: open the new tab page.
  registry->RegisterIntegerPref(prefs::kRestoreOnStartup, 5, kSyncable);
  registry->RegisterBooleanPref(prefs::kPromptForDownload, false, kSyncable);
  registry->RegisterBooleanPref(prefs::kOfferTranslateEnabled, true, kSyncable);
  registry->RegisterBooleanPref(prefs::kAlternateErrorPagesEnabled, true,
                                kSyncable);
  registry->RegisterBooleanPref(
      prefs::kSafeBrowsingExtendedReportingOptInAllowed, true);
  registry->RegisterBooleanPref(prefs::kSafeBrowsingScoutReportingEnabled,
                                true);
  registry->RegisterBooleanPref(prefs::kSafeBrowsingDeepScanningEnabled, true);
  registry->RegisterBooleanPref(prefs::kSideSearchEnabled, true);
  registry->RegisterBooleanPref(prefs::kSearchSuggestEnabled, true, kSyncable);
  // 1: predict on all networks.
  registry->RegisterIntegerPref(prefs::kNetworkPredictionOptions, 1, kSyncable);
  registry->RegisterBooleanPref(prefs::kHideWebStoreIcon, false, kSyncable);
  registry->RegisterBooleanPref(prefs::kScrollToTextFragmentEnabled, true);
  registry->RegisterBooleanPref(prefs::kPasswordsPrefWithNewLabelUsed, false);
  registry->RegisterBooleanPref(prefs::kPasswordLeakDetectionEnabled, true,
                                kSyncable);
  registry->RegisterBooleanPref(prefs::kSyncPayments, true);
  registry->RegisterBooleanPref(prefs::kNtpCustomLinksVisible, true, kSyncable);
  registry->RegisterBooleanPref(prefs::kNtpShortcutsVisible, true, kSyncable);
  registry->RegisterIntegerPref(prefs::kBookmarksSidePanelViewType, 1);
  registry->RegisterBooleanPref(prefs::kEnableMediaRouter, true);
  registry->RegisterIntegerPref(prefs::kAIModeSettings, 0);
  registry->RegisterBooleanPref(prefs::kSplitViewDragAndDropEnabled, true);
  registry->RegisterBooleanPref(prefs::kWebRtcEventLogCollectionAllowed, true);
  registry->RegisterBooleanPref(prefs::kWebRtcTextLogCollectionAllowed, true);
  registry->RegisterBooleanPref(prefs::kVerticalTabsEnabled, false);
  registry->RegisterBooleanPref(prefs::kShowBookmarkBar, false, kSyncable);
  registry->RegisterIntegerPref(prefs::kBookmarkBarVisibilityState, 1,
                                kSyncable);
}

}  // namespace

void RegisterLocalState(PrefRegistrySimple* registry) {
  registry->RegisterBooleanPref(prefs::kConfirmToQuitEnabled, true);
  registry->RegisterBooleanPref(prefs::kMetricsReportingEnabled, false);
  RegisterPelvaLocalStatePrefs(registry);
}

void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry) {
  RegisterBrowsingDataPrefs(registry);
  RegisterPelvaClearDataPrefs(registry);
  // Every registered content-settings type's exception and default keys,
  // then the policy provider's.
  HostContentSettingsMap::RegisterProfilePrefs(registry);
  RegisterPolicyProviderPrefs(registry);
  RegisterSyncDevicePrefs(registry);
  RegisterPlatformProfilePrefs(registry);
  RegisterPelvaProfilePrefs(registry);
}

void MigrateObsoleteLocalStatePrefs(PrefService* local_state) {
  // None of the platform's obsolete local-state keys is stood in.
}

void MigrateObsoleteProfilePrefs(PrefService* profile_prefs,
                                 const base::FilePath& profile_path) {
  MigratePelvaProfilePrefsBeforePlatform(profile_prefs);
  // None of the platform's obsolete profile keys is stood in.
  MigratePelvaProfilePrefsAfterPlatform(profile_prefs);
}

}  // namespace chrome
