#include "components/pelva_sync/pelva_sync_prefs.h"

#include "base/time/time.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace pelva_sync {

void RegisterPelvaSyncProfilePrefs(PrefRegistrySimple* registry) {
  registry->RegisterStringPref(prefs::kSyncV2Seed, "");
  registry->RegisterBooleanPref(prefs::kSyncFailedDecryptSeedNoticeDismissed,
                                false);
  registry->RegisterBooleanPref(prefs::kSyncAccountDeletedNoticePending, false);
  registry->RegisterStringPref(prefs::kSyncLeaveChainDetails, "");
}

void RegisterPelvaSyncPrefsForMigration(PrefRegistrySimple* registry) {
  registry->RegisterStringPref(prefs::kSyncSeed, "");
  registry->RegisterBooleanPref(prefs::kSyncEnabled, false);
  registry->RegisterStringPref(prefs::kSyncDeviceId, "");
  registry->RegisterStringPref(prefs::kSyncDeviceIdV2, "");
  registry->RegisterStringPref(prefs::kSyncDeviceObjectId, "");
  registry->RegisterStringPref(prefs::kSyncPrevSeed, "");
  registry->RegisterStringPref(prefs::kSyncDeviceName, "");
  registry->RegisterStringPref(prefs::kSyncBookmarksBaseOrder, "");
  registry->RegisterBooleanPref(prefs::kSyncBookmarksEnabled, false);
  registry->RegisterBooleanPref(prefs::kSyncSiteSettingsEnabled, false);
  registry->RegisterBooleanPref(prefs::kSyncHistoryEnabled, false);
  registry->RegisterTimePref(prefs::kSyncLatestRecordTime, base::Time());
  registry->RegisterTimePref(prefs::kSyncLatestDeviceRecordTime, base::Time());
  registry->RegisterTimePref(prefs::kSyncLastFetchTime, base::Time());
  registry->RegisterTimePref(prefs::kSyncLastCompactTimeBookmarks,
                             base::Time());
  registry->RegisterStringPref(prefs::kSyncDeviceList, "");
  registry->RegisterStringPref(prefs::kSyncApiVersion,
                               prefs::kSyncApiVersionDefault);
  registry->RegisterIntegerPref(prefs::kSyncMigrateBookmarksVersion, 0);
  registry->RegisterListPref(prefs::kSyncRecordsToResend);
  registry->RegisterDictionaryPref(prefs::kSyncRecordsToResendMeta);
  registry->RegisterBooleanPref(prefs::kDuplicatedBookmarksRecovered, false);
  registry->RegisterIntegerPref(prefs::kDuplicatedBookmarksMigrateVersion, 0);
  registry->RegisterBooleanPref(prefs::kSyncV1Migrated, false);
  registry->RegisterBooleanPref(prefs::kSyncV1MetaInfoCleared, false);
  registry->RegisterBooleanPref(prefs::kSyncV2MigrateNoticeDismissed, false);
}

void ClearObsoleteSyncPrefs(PrefService* pref_service) {
  static constexpr const char* kObsolete[] = {
      prefs::kSyncPrevSeed,
      prefs::kSyncSeed,
      prefs::kSyncEnabled,
      prefs::kDuplicatedBookmarksRecovered,
      prefs::kSyncDeviceId,
      prefs::kSyncDeviceIdV2,
      prefs::kSyncDeviceObjectId,
      prefs::kSyncDeviceName,
      prefs::kSyncBookmarksEnabled,
      prefs::kSyncBookmarksBaseOrder,
      prefs::kSyncSiteSettingsEnabled,
      prefs::kSyncHistoryEnabled,
      prefs::kSyncLatestRecordTime,
      prefs::kSyncLatestDeviceRecordTime,
      prefs::kSyncLastFetchTime,
      prefs::kSyncDeviceList,
      prefs::kSyncApiVersion,
      prefs::kSyncMigrateBookmarksVersion,
      prefs::kSyncRecordsToResend,
      prefs::kSyncRecordsToResendMeta,
      prefs::kDuplicatedBookmarksMigrateVersion,
      prefs::kSyncV1Migrated,
      prefs::kSyncV1MetaInfoCleared,
      prefs::kSyncV2MigrateNoticeDismissed,
      prefs::kSyncLeaveChainDetails,
  };
  for (const char* key : kObsolete) {
    pref_service->ClearPref(key);
  }
}

}  // namespace pelva_sync
