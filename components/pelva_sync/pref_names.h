// Profile preference keys of the sync chain: its live state, and the keys of
// the first-generation sync that are registered only so they can be removed.
//
// Threading: constants only.

#ifndef COMPONENTS_PELVA_SYNC_PREF_NAMES_H_
#define COMPONENTS_PELVA_SYNC_PREF_NAMES_H_

namespace pelva_sync::prefs {

// Base64 of the encrypted words; empty when the device is in no chain. As with every key here, the
// text is the name under which profiles store the value: changing it would lose what they hold.
inline constexpr char kSyncV2Seed[] = "pelva_sync_v2.seed";
// Reset together with the seed by ClearPelvaSyncPrefs.
inline constexpr char kSyncFailedDecryptSeedNoticeDismissed[] =
    "pelva_sync_v2.failed_decrypt_seed_notice_dismissed";
// Outlives ClearPelvaSyncPrefs, unlike the flag above.
inline constexpr char kSyncAccountDeletedNoticePending[] =
    "pelva_sync_v2.account_deleted_notice_pending";
// At most 500 characters of text. It stays when the seed is cleared, but ClearObsoleteSyncPrefs
// removes it along with the old keys.
inline constexpr char kSyncLeaveChainDetails[] =
    "pelva_sync_v2.diag.leave_chain_details";
// Registered among the platform's sync device keys.
inline constexpr char kResetDevicesProgressTokenTime[] =
    "pelva_sync_v2.reset_devices_progress_token_time";

// First-generation sync, obsolete.
inline constexpr char kSyncSeed[] = "pelva_sync.seed";
// A dot separates levels: this is "enabled" inside the "pelva_sync" dictionary.
inline constexpr char kSyncEnabled[] = "pelva_sync.enabled";
inline constexpr char kSyncDeviceId[] = "pelva_sync.device_id";
inline constexpr char kSyncDeviceIdV2[] = "pelva_sync.device_id_v2";
inline constexpr char kSyncDeviceObjectId[] = "pelva_sync.device_object_id";
inline constexpr char kSyncPrevSeed[] = "pelva_sync.previous_seed";
inline constexpr char kSyncDeviceName[] = "pelva_sync.device_name";
inline constexpr char kSyncBookmarksBaseOrder[] =
    "pelva_sync.bookmarks_base_order";
inline constexpr char kSyncBookmarksEnabled[] = "pelva_sync.bookmarks_enabled";
inline constexpr char kSyncSiteSettingsEnabled[] =
    "pelva_sync.site_settings_enabled";
inline constexpr char kSyncHistoryEnabled[] = "pelva_sync.history_enabled";
inline constexpr char kSyncLatestRecordTime[] = "pelva_sync.latest_record_time";
inline constexpr char kSyncLatestDeviceRecordTime[] =
    "pelva_sync.latest_device_record_time";
inline constexpr char kSyncLastFetchTime[] = "pelva_sync.last_fetch_time";
// The one first-generation key that ClearObsoleteSyncPrefs leaves stored.
inline constexpr char kSyncLastCompactTimeBookmarks[] =
    "pelva_sync.last_compact_time.bookmarks";
inline constexpr char kSyncDeviceList[] = "pelva_sync.device_list";
// A string, not a number, although its default is "0".
inline constexpr char kSyncApiVersion[] = "pelva_sync.api_version";
inline constexpr char kSyncMigrateBookmarksVersion[] =
    "pelva_sync.migrate_bookmarks_version";
// With underscores in place of dots, this and the next three keys stand at the top level, outside
// the "pelva_sync" dictionary. Removing that dictionary would not remove them.
inline constexpr char kSyncRecordsToResend[] = "pelva_sync_records_to_resend";
inline constexpr char kSyncRecordsToResendMeta[] =
    "pelva_sync_records_to_resend_meta";
inline constexpr char kDuplicatedBookmarksRecovered[] =
    "pelva_sync_duplicated_bookmarks_recovered";
inline constexpr char kDuplicatedBookmarksMigrateVersion[] =
    "pelva_sync_duplicated_bookmarks_migrate_version";
// This and the next two sit under "pelva_sync_v2" beside the live keys, so old keys must be
// cleared by name and not by prefix.
inline constexpr char kSyncV1Migrated[] = "pelva_sync_v2.v1_migrated";
inline constexpr char kSyncV1MetaInfoCleared[] =
    "pelva_sync_v2.v1_meta_info_cleared";
inline constexpr char kSyncV2MigrateNoticeDismissed[] =
    "pelva_sync_v2.migrate_notice_dismissed";

// The default of kSyncApiVersion.
inline constexpr char kSyncApiVersionDefault[] = "0";

}  // namespace pelva_sync::prefs

#endif  // COMPONENTS_PELVA_SYNC_PREF_NAMES_H_
