/*
 * Keeps the sync seed and the leave-chain log in the profile's preferences. SetSeed turns words
 * into ciphertext and then Base64, and GetSeed undoes the two steps in reverse, reporting an error
 * without touching the stored value. The registration functions must both have run on the registry
 * before ClearObsoleteSyncPrefs, whose list takes keys from each of them. This object holds no
 * copy of the seed: each read goes back to the PrefService.
 */
#include "components/pelva_sync/pelva_sync_prefs.h"

#include <sstream>

#include "base/base64.h"
#include "base/logging.h"
#include "base/time/time.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace pelva_sync {

PelvaSyncPrefs::PelvaSyncPrefs(PrefService* pref_service,
                               int leave_chain_log_switch)
    : pref_service_(pref_service),
      leave_chain_log_switch_(leave_chain_log_switch) {}

PelvaSyncPrefs::~PelvaSyncPrefs() = default;

base::expected<std::string, PelvaSyncPrefs::SeedError> PelvaSyncPrefs::GetSeed(
    const os_crypt_async::Encryptor* encryptor) const {
  // Tested before the stored value, so a missing encryptor is an error even when no seed is
  // stored. The caller thus never mistakes "cannot tell yet" for "in no chain".
  if (!encryptor) {
    return base::unexpected(SeedError::kEncryptorNotReady);
  }
  const std::string& stored = pref_service_->GetString(prefs::kSyncV2Seed);
  // Empty is the registered default and also what ClearPelvaSyncPrefs leaves, so it is a success
  // with no words, not an unreadable seed.
  if (stored.empty()) {
    return std::string();
  }
  std::string ciphertext;
  if (!base::Base64Decode(stored, &ciphertext)) {
    LOG(ERROR) << "base64 decode sync seed failure";
    return base::unexpected(SeedError::kSeedUnreadable);
  }
  std::string words;
  // Fails for damaged ciphertext and for ciphertext made with another key. The log line names only
  // the step that failed, as the words must not reach the log.
  if (!encryptor->DecryptString(ciphertext, &words)) {
    LOG(ERROR) << "Decrypt sync seed failure";
    return base::unexpected(SeedError::kSeedUnreadable);
  }
  return words;
}

bool PelvaSyncPrefs::SetSeed(std::string_view pure_words,
                             const os_crypt_async::Encryptor& encryptor) {
  std::string ciphertext;
  // Encryption comes before the write, so a failure leaves any earlier seed in place.
  if (!encryptor.EncryptString(pure_words, &ciphertext)) {
    LOG(ERROR) << "Encrypt sync seed failure";
    return false;
  }
  // Ciphertext is arbitrary bytes, while a string preference holds text; hence the Base64.
  pref_service_->SetString(prefs::kSyncV2Seed, base::Base64Encode(ciphertext));
  return true;
}

// The account-deleted flag and the leave-chain log are left alone, so both can still be read after
// the chain is gone.
void PelvaSyncPrefs::ClearPelvaSyncPrefs() {
  pref_service_->ClearPref(prefs::kSyncV2Seed);
  pref_service_->ClearPref(prefs::kSyncFailedDecryptSeedNoticeDismissed);
}

void PelvaSyncPrefs::AddLeaveChainDetail(const char* file,
                                         int line,
                                         const char* func) {
  // Only this one value silences the log; any other, such as 0, lets entries through.
  if (leave_chain_log_switch_ == kLeaveChainLogOff) {
    return;
  }
  // A string_view must not be built from a null pointer, so a null `file` becomes empty text.
  // "/src/a.cc" is then cut to "a.cc", and a path without a slash is kept whole.
  std::string_view path = file ? file : "";
  size_t slash = path.find_last_of('/');
  std::string_view base_name =
      slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::ostringstream entry;
  entry << base::Time::Now() << " " << base_name << "(" << line << ") "
        << (func ? func : "") << "\n";
  std::string details = GetLeaveChainDetails() + entry.str();
  // The cut counts characters, not lines: 480 stored plus 70 new make 550, so the first 50 go. The
  // newest entry stays at the end, while the oldest one left may begin in its middle.
  if (details.size() > kLeaveChainDetailsMaxSize) {
    details.erase(0, details.size() - kLeaveChainDetailsMaxSize);
  }
  pref_service_->SetString(prefs::kSyncLeaveChainDetails, details);
}

std::string PelvaSyncPrefs::GetLeaveChainDetails() const {
  return pref_service_->GetString(prefs::kSyncLeaveChainDetails);
}

// Must run before a PelvaSyncPrefs is used on the profile, since a PrefService serves only
// registered keys.
void RegisterPelvaSyncProfilePrefs(PrefRegistrySimple* registry) {
  registry->RegisterStringPref(prefs::kSyncV2Seed, "");
  registry->RegisterBooleanPref(prefs::kSyncFailedDecryptSeedNoticeDismissed,
                                false);
  registry->RegisterBooleanPref(prefs::kSyncAccountDeletedNoticePending, false);
  registry->RegisterStringPref(prefs::kSyncLeaveChainDetails, "");
}

// A stored value can be cleared only through a registered key, so a key may leave this list only
// once ClearObsoleteSyncPrefs no longer names it. The types and defaults here are those of the old
// values.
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
  // Clearing removes the stored value, and later reads give the registered default. Repeating it
  // does no harm, but each run also empties the leave-chain log.
  for (const char* key : kObsolete) {
    pref_service->ClearPref(key);
  }
}

}  // namespace pelva_sync
