/*
 * Runs a sync service whose account comes from a seed stored in prefs. Once the encryptor arrives,
 * the seed's keys go to the auth manager, and later changes of the seed pref derive new keys or
 * reset them. Joining, leaving and account deletion meet in ResetEngine and StopAndClear, where
 * the flags for joining, deleting and a removed own device decide who is told and what is cleared.
 * Completed sync cycles and changes of the selected types also feed histograms.
 */
#include "components/sync/service/pelva_sync_service_impl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/logging.h"
#include "base/metrics/histogram_functions.h"
#include "base/rand_util.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "base/task/sequenced_task_runner.h"
#include "components/os_crypt/async/browser/os_crypt_async.h"
#include "components/pelva_sync/crypto/crypto.h"
#include "components/pelva_sync/internal/scoped_wipe.h"
#include "components/pelva_sync/pref_names.h"
#include "components/prefs/pref_service.h"
#include "components/sync/service/pelva_sync_auth_manager.h"
#include "components/sync/service/sync_user_settings.h"
#include "components/sync_device_info/device_info_sync_service.h"

namespace syncer {

namespace {

using pelva_sync::PelvaSyncPrefs;
using pelva_sync::internal::ScopedWipe;

// The chain's pure words: a 24-word mnemonic of the 32-byte seed.
constexpr size_t kPureWordCount = 24;

// Overrides any factory the caller has set, before the base constructor receives the params. The
// cast in pelva_auth_manager() relies on this.
SyncServiceImpl::InitParams WithPelvaAuthManager(
    SyncServiceImpl::InitParams params) {
  params.auth_manager_factory = base::BindOnce(
      [](signin::IdentityManager* identity_manager,
         const SyncAuthManager::AccountStateChangedCallback& account_changed,
         const SyncAuthManager::CredentialsChangedCallback&
             credentials_changed) -> std::unique_ptr<SyncAuthManager> {
        return std::make_unique<PelvaSyncAuthManager>(
            identity_manager, account_changed, credentials_changed);
      });
  return params;
}

// Goes by numeric values: 3, 5 and everything from 11 up. Renumbering ResetEngineReason would
// change which reasons match.
bool IsUnexpectedResetReason(ResetEngineReason reason) {
  const int value = static_cast<int>(reason);
  return value == 3 || value == 5 || value > 10;
}

}  // namespace

// Buckets: 0 for nothing or bookmarks alone, 1 for bookmarks with history, 2 for any other mix, 3
// for everything. So 0x21 gives 1 and history alone, 0x20, gives 2. The mask leaves out bit 8, so
// both 0x2FF and 0x3FF give 3.
int GetEnabledTypesBucket(bool sync_everything, uint32_t selected) {
  // Bookmarks to apps, and open tabs: everything but the reading list.
  constexpr uint32_t kEverything = 0x2FF;
  constexpr uint32_t kBookmarks = 1u << 0;
  constexpr uint32_t kHistory = 1u << 5;
  if (sync_everything || (selected & kEverything) == kEverything) {
    return 3;
  }
  if (selected == 0 || selected == kBookmarks) {
    return 0;
  }
  if (selected == (kBookmarks | kHistory)) {
    return 1;
  }
  return 2;
}

// The thresholds are inclusive: 1000 gives 0, 1001 gives 1, 49000 gives 2 and 49001 gives 3.
int GetSyncedObjectsBucket(uint64_t total) {
  constexpr uint64_t kThresholds[] = {1000, 10000, 49000};
  for (size_t i = 0; i < std::size(kThresholds); ++i) {
    if (total <= kThresholds[i]) {
      return static_cast<int>(i);
    }
  }
  return 3;
}

// The count is capped at 3 before the cast, so a large size_t cannot overflow the int.
void RecordPelvaSyncStatus(size_t devices) {
  base::UmaHistogramExactLinear(kPelvaSyncStatusHistogram,
                                static_cast<int>(std::min<size_t>(devices, 3)),
                                3);
}

PelvaSyncServiceImpl::PelvaSyncServiceImpl(
    InitParams params,
    std::unique_ptr<SyncServiceImplDelegate> delegate,
    os_crypt_async::OSCryptAsync* os_crypt_async)
    : SyncServiceImpl(WithPelvaAuthManager(std::move(params))),
      pelva_sync_prefs_(prefs(), PelvaSyncPrefs::kLeaveChainLogOff),
      delegate_(std::move(delegate)) {
  // The encryptor may arrive after the service is gone, hence the weak pointer. Until it arrives
  // `encryptor_` is null and the seed cannot be read or stored.
  os_crypt_async->GetInstance(
      base::BindOnce(&PelvaSyncServiceImpl::OnOsCryptAsyncReady,
                     weak_ptr_factory_.GetWeakPtr()));
  delegate_->set_sync_service(this);
}

PelvaSyncServiceImpl::~PelvaSyncServiceImpl() = default;

PelvaSyncAuthManager* PelvaSyncServiceImpl::pelva_auth_manager() const {
  return static_cast<PelvaSyncAuthManager*>(auth_manager());
}

// An error and an empty string differ: the error means the seed could not be read, the empty
// string that none is set. A returned seed is plain text, so callers here wrap it in ScopedWipe.
base::expected<std::string, PelvaSyncPrefs::SeedError>
PelvaSyncServiceImpl::GetSeed() const {
  return pelva_sync_prefs_.GetSeed(encryptor_.get());
}

void PelvaSyncServiceImpl::AddLeaveChainDetail(const char* file,
                                               int line,
                                               const char* func) {
  pelva_sync_prefs_.AddLeaveChainDetail(file, line, func);
}

// Once the first setup is complete, open handles no longer count as a setup in progress.
bool PelvaSyncServiceImpl::IsSetupInProgress() const {
  return HasSetupInProgressHandles() &&
         !GetUserSettings()->IsInitialSyncFeatureSetupComplete();
}

// The raw pref is enough to see that a seed is stored, so the check works without decrypting it.
DataTypeSet PelvaSyncServiceImpl::GetPreferredDataTypes() const {
  // Before the seed can be read the chain must not look as if it had
  // nothing to sync.
  if ((!encryptor_ || is_initializing_) &&
      !prefs()->GetString(pelva_sync::prefs::kSyncV2Seed).empty()) {
    return DataTypeSet::All();
  }
  return SyncServiceImpl::GetPreferredDataTypes();
}

// The flag covers the base class's start, during which StopAndClear ignores kNoAccount and
// GetPreferredDataTypes reports all types for a stored seed. The former value is put back instead
// of false, so a nested call does not end the outer one's protection.
void PelvaSyncServiceImpl::Initialize() {
  const bool was_initializing = is_initializing_;
  is_initializing_ = true;
  SyncServiceImpl::Initialize();
  if (!GetUserSettings()->IsInitialSyncFeatureSetupComplete()) {
    RecordPelvaSyncStatus(0);
  }
  is_initializing_ = was_initializing;
}

void PelvaSyncServiceImpl::OnOsCryptAsyncReady(
    os_crypt_async::Encryptor encryptor) {
  // Stored before the observer is added and the task is posted, since both lead to GetSeed().
  encryptor_ = std::make_unique<os_crypt_async::Encryptor>(std::move(encryptor));
  pelva_pref_change_registrar_.Reset();
  pelva_pref_change_registrar_.Init(prefs());
  // Unretained is enough because the registrar is a member: its callbacks end with the service.
  pelva_pref_change_registrar_.Add(
      pelva_sync::prefs::kSyncV2Seed,
      base::BindRepeating(&PelvaSyncServiceImpl::OnPelvaSyncPrefsChanged,
                          base::Unretained(this)));
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE,
      base::BindOnce(&PelvaSyncServiceImpl::DeriveKeysFromStoredSeed,
                     weak_ptr_factory_.GetWeakPtr()));
}

// Brings back the keys of a chain joined earlier. Unlike OnPelvaSyncPrefsChanged it leaves the
// selected types and the leave-chain details as they are stored, because a start is not a new
// join.
void PelvaSyncServiceImpl::DeriveKeysFromStoredSeed() {
  auto seed = GetSeed();
  if (!seed.has_value()) {
    if (seed.error() == PelvaSyncPrefs::SeedError::kSeedUnreadable) {
      // The sync alerts show their notice from here.
      NotifyObservers();
    }
    return;
  }
  ScopedWipe wipe(*seed);
  pelva_auth_manager()->DeriveSigningKeys(*seed);
}

// A non-empty seed means a chain was joined, an empty one that it was left. A seed that cannot be
// decrypted changes neither keys nor settings.
void PelvaSyncServiceImpl::OnPelvaSyncPrefsChanged(const std::string& path) {
  if (path != pelva_sync::prefs::kSyncV2Seed) {
    return;
  }
  auto seed = GetSeed();
  if (!seed.has_value()) {
    LOG(ERROR) << "Pelva Sync: the seed changed but cannot be decrypted";
    return;
  }
  ScopedWipe wipe(*seed);
  if (!seed->empty()) {
    pelva_auth_manager()->DeriveSigningKeys(*seed);
    // Held to the end of this block, so the types are selected while a setup is marked as in
    // progress.
    auto setup_handle = GetSetupInProgressHandle();
    GetUserSettings()->SetSelectedTypes(/*sync_everything=*/false,
                                        {UserSelectableType::kBookmarks});
    // A new chain starts without the details logged for the former one.
    prefs()->ClearPref(pelva_sync::prefs::kSyncLeaveChainDetails);
    return;
  }
  VLOG(1) << "Pelva sync seed cleared";
  AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  pelva_auth_manager()->ResetKeys();
  RecordPelvaSyncStatus(0);
}

// Fresh words are only returned, not stored; they become the chain's seed through SetSyncCode, so
// two calls without a stored seed give two different codes. A seed that cannot be read gives an
// empty string, because a fresh code would pass for the stored one. The caller receives plain
// text.
std::string PelvaSyncServiceImpl::GetOrCreateSyncCode() {
  auto seed = GetSeed();
  if (!seed.has_value()) {
    return std::string();
  }
  std::string words = std::move(*seed);
  if (words.empty()) {
    std::vector<uint8_t> bytes(pelva_sync::crypto::kSeedSize);
    ScopedWipe wipe_bytes(bytes);
    base::RandBytes(bytes);
    words = pelva_sync::crypto::PassphraseFromBytes32(bytes);
  }
  std::vector<uint8_t> check;
  ScopedWipe wipe_check(check);
  // Stored words are checked as well as fresh ones, so a damaged code is not handed out.
  if (!pelva_sync::crypto::MnemonicToBytes32(words, &check)) {
    LOG(ERROR) << "[PelvaSync] " << __func__ << " invalid sync code";
    ScopedWipe wipe_words(words);
    return std::string();
  }
  return words;
}

// Returns false without touching the flags or the notice unless the word count, the mnemonic and
// the storing all pass, so a mistyped code does not disturb the state of a running chain.
bool PelvaSyncServiceImpl::SetSyncCode(const std::string& sync_code) {
  std::string words(base::TrimWhitespaceASCII(sync_code, base::TRIM_ALL));
  ScopedWipe wipe_words(words);
  // Any valid mnemonic converts, but only the 24 pure words carry the whole
  // seed: 12 would join a chain of half-zero bytes.
  const std::vector<std::string_view> split = base::SplitStringPiece(
      words, " \t\n\r", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
  if (split.size() != kPureWordCount) {
    return false;
  }
  std::vector<uint8_t> bytes;
  ScopedWipe wipe_bytes(bytes);
  if (!pelva_sync::crypto::MnemonicToBytes32(words, &bytes)) {
    return false;
  }
  // A code entered before the encryptor has arrived is refused, as its seed could not be
  // encrypted.
  if (!encryptor_ || !pelva_sync_prefs_.SetSeed(words, *encryptor_)) {
    return false;
  }
  prefs()->SetBoolean(pelva_sync::prefs::kSyncAccountDeletedNoticePending,
                      false);
  // Marks left by a former chain would mislead ResetEngine: with `is_own_device_deleted_` still
  // set, for instance, it would return early and a failed join would get no answer.
  is_deleting_account_ = false;
  is_joining_chain_ = true;
  is_own_device_deleted_ = false;
  return true;
}

// The callback runs at most once: with true from OnOwnDeviceListed or with false from ResetEngine.
// A second call replaces a waiting callback without running it.
void PelvaSyncServiceImpl::SetJoinChainResultCallback(
    JoinChainResultCallback callback) {
  join_chain_result_callback_ = std::move(callback);
  delegate_->SetOwnDeviceListedCallback(base::BindOnce(
      &PelvaSyncServiceImpl::OnOwnDeviceListed, weak_ptr_factory_.GetWeakPtr()));
}

void PelvaSyncServiceImpl::OnOwnDeviceListed() {
  // From here on a reset for a disabled account counts as a deletion by another device and no
  // longer as a failed join.
  is_joining_chain_ = false;
  // A join that ResetEngine already answered has nobody waiting.
  if (join_chain_result_callback_) {
    std::move(join_chain_result_callback_).Run(true);
  }
  NotifyObservers();
}

void PelvaSyncServiceImpl::OnSelfDeviceInfoDeleted(base::OnceClosure callback) {
  AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  // Set before StopAndClear, so a later ResetEngine with kDisabledAccount returns early and raises
  // no notice about another device.
  is_own_device_deleted_ = true;
  // While configuring, the list may simply not hold this device yet.
  if (GetTransportState() != TransportState::CONFIGURING) {
    StopAndClear(ResetEngineReason::kStopAndClear);
  }
  std::move(callback).Run();
}

void PelvaSyncServiceImpl::PermanentlyDeleteAccount(
    DeleteAccountCallback callback) {
  AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  // Makes ResetEngine leave the chain alone while the deletion is under way; OnAccountDeleted then
  // ends it.
  is_deleting_account_ = true;
  PermanentlyDeleteAccountImpl(1, std::move(callback));
}

void PelvaSyncServiceImpl::PermanentlyDeleteAccountImpl(
    int attempt,
    DeleteAccountCallback callback) {
  AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  // Without an engine there is nothing to send a request with, so the caller gets success at once.
  // This can also happen on a retry, if the engine went away during the delay.
  if (!engine()) {
    SyncProtocolError success;
    success.error_type = SYNC_SUCCESS;
    success.action = UNKNOWN_ACTION;
    std::move(callback).Run(success);
    return;
  }
  engine()->PermanentlyDeleteAccount(
      base::BindOnce(&PelvaSyncServiceImpl::OnAccountDeleted,
                     weak_ptr_factory_.GetWeakPtr(), attempt,
                     std::move(callback)));
}

// Each failure below the limit schedules the next attempt, numbered from 1, and the callback
// travels along. The caller therefore hears once: on success or after the last failure.
void PelvaSyncServiceImpl::OnAccountDeleted(int attempt,
                                            DeleteAccountCallback callback,
                                            const SyncProtocolError& record) {
  AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  if (record.error_type == SYNC_SUCCESS) {
    std::move(callback).Run(record);
    StopAndClear(ResetEngineReason::kDisabledAccount);
    return;
  }
  if (attempt < kMaxDeleteAccountAttempts) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostDelayedTask(
        FROM_HERE,
        base::BindOnce(&PelvaSyncServiceImpl::PermanentlyDeleteAccountImpl,
                       weak_ptr_factory_.GetWeakPtr(), attempt + 1,
                       std::move(callback)),
        kDeleteAccountRetryDelay);
    return;
  }
  // After giving up, the account still exists, so a later reset for a disabled account must count
  // as a deletion by another device again.
  is_deleting_account_ = false;
  std::move(callback).Run(record);
}

// kNoAccount can also mean that the seed has merely not been read yet, and clearing then would
// lose a stored chain. It is therefore ignored without an encryptor, during Initialize() and for a
// seed that fails to decrypt. Other reasons clear the chain's prefs in every state.
void PelvaSyncServiceImpl::StopAndClear(ResetEngineReason reason) {
  if (reason == ResetEngineReason::kNoAccount) {
    if (!encryptor_ || is_initializing_) {
      return;
    }
    auto seed = GetSeed();
    if (!seed.has_value() &&
        seed.error() == PelvaSyncPrefs::SeedError::kSeedUnreadable) {
      return;
    }
    if (seed.has_value()) {
      ScopedWipe wipe(*seed);
    }
  }
  if (!is_initializing_) {
    AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  }
  pelva_sync_prefs_.ClearPelvaSyncPrefs();
  SyncServiceImpl::StopAndClear(reason);
}

// The base class resets first; what follows only decides whether the chain ends too. It ends when
// the server has disabled the account, this device was not itself removed and no own deletion is
// waiting for its reply. A join in progress is then answered with false, otherwise the notice is
// set.
void PelvaSyncServiceImpl::ResetEngine(ResetEngineReason reason) {
  SyncServiceImpl::ResetEngine(reason);
  if (IsUnexpectedResetReason(reason)) {
    // Nothing here sends these; a platform change that does must not crash
    // the browser.
    LOG(ERROR) << "[PelvaSync] " << __func__ << " unexpected reason "
               << static_cast<int>(reason);
    return;
  }
  if (reason != ResetEngineReason::kDisabledAccount ||
      is_own_device_deleted_ || !is_sync_disabled_by_server()) {
    return;
  }
  if (is_deleting_account_ && !is_joining_chain_) {
    return;  // The deletion's reply ends the chain.
  }
  AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  if (!is_joining_chain_) {
    // Another device deleted the account.
    prefs()->SetBoolean(pelva_sync::prefs::kSyncAccountDeletedNoticePending,
                        true);
    StopAndClear(ResetEngineReason::kStopAndClear);
    return;
  }
  // Comes before the callback, so the caller hears of the failed join after the chain has been
  // cleared.
  StopAndClear(ResetEngineReason::kStopAndClear);
  if (!join_chain_result_callback_) {
    LOG(ERROR) << "[PelvaSync] " << __func__
               << " join_chain_result_callback_ must be set";
    return;
  }
  std::move(join_chain_result_callback_).Run(false);
}

// An engine that needs a passphrase gets the seed itself, so the user is not asked for one. This
// waits until the transport has reached configuration and the first setup is complete.
void PelvaSyncServiceImpl::OnEngineInitialized(bool success) {
  SyncServiceImpl::OnEngineInitialized(success);
  if (GetTransportState() < TransportState::PENDING_DESIRED_CONFIGURATION ||
      !GetUserSettings()->IsInitialSyncFeatureSetupComplete()) {
    return;
  }
  auto seed = GetSeed();
  if (!seed.has_value() || seed->empty()) {
    return;
  }
  ScopedWipe wipe(*seed);
  if (GetUserSettings()->IsPassphraseRequiredForPreferredDataTypes()) {
    const bool result = GetUserSettings()->SetDecryptionPassphrase(*seed);
    VLOG(1) << "Forced set decryption passphrase result is " << result;
  }
}

void PelvaSyncServiceImpl::OnSelectedTypesPrefChange() {
  SyncServiceImpl::OnSelectedTypesPrefChange();
  // The maximum is exclusive: 4 covers the buckets 0 to 3.
  base::UmaHistogramExactLinear(
      kPelvaSyncEnabledTypesHistogram,
      GetEnabledTypesBucket(
          prefs()->GetBoolean(kSyncKeepEverythingSynced),
          GetUserSettings()->GetSelectedTypes().bits()),
      4);
}

void PelvaSyncServiceImpl::OnSyncCycleCompleted() {
  SyncServiceImpl::OnSyncCycleCompleted();
  const uint32_t cycle = sync_cycles_++;
  // Tests the count from before the increment: 0, 10, 60, 120 and so on start a measurement, other
  // cycles do nothing.
  if (cycle != 10 && cycle % 60 != 0) {
    return;
  }
  const std::vector<const DataTypeController*> controllers =
      GetDataTypeControllers();
  // The new number makes late answers to the previous measurement recognisable. It and the totals
  // must be set before the loop, since a controller may answer at once.
  ++measurement_;
  expected_answers_ = controllers.size();
  answers_received_ = 0;
  total_entities_ = 0;
  for (const DataTypeController* controller : controllers) {
    controller->GetTypeEntitiesCount(
        base::BindOnce(&PelvaSyncServiceImpl::OnGetTypeEntitiesCount,
                       weak_ptr_factory_.GetWeakPtr(), measurement_));
  }
}

// Sums the answers and goes on only with the last expected one. History entries are asked for
// separately, and only if history is selected; otherwise they count as 0.
void PelvaSyncServiceImpl::OnGetTypeEntitiesCount(
    uint32_t measurement,
    const TypeEntitiesCount& count) {
  if (measurement != measurement_) {
    return;
  }
  ++answers_received_;
  total_entities_ += count.non_tombstone_entities;
  if (answers_received_ != expected_answers_) {
    return;
  }
  if (!GetUserSettings()->GetSelectedTypes().Has(
          UserSelectableType::kHistory)) {
    RecordSyncedObjectsCount(measurement, 0);
    return;
  }
  delegate_->GetKnownToSyncHistoryCount(
      base::BindOnce(&PelvaSyncServiceImpl::RecordSyncedObjectsCount,
                     weak_ptr_factory_.GetWeakPtr(), measurement));
}

void PelvaSyncServiceImpl::RecordSyncedObjectsCount(uint32_t measurement,
                                                    int64_t history_count) {
  // Checked again because a new measurement may have begun, and reset the total, while the history
  // count was on its way.
  if (measurement != measurement_) {
    return;
  }
  // A negative history count adds nothing: 900 entities and -1 stay 900, which is bucket 0.
  base::UmaHistogramExactLinear(
      kPelvaSyncSyncedObjectsCountHistogram,
      GetSyncedObjectsBucket(total_entities_ +
                             static_cast<uint64_t>(std::max<int64_t>(
                                 history_count, 0))),
      4);
}

// The browser's own sign-in never changes the chain.
void PelvaSyncServiceImpl::OnAccountsInCookieUpdated() {}
void PelvaSyncServiceImpl::OnAccountsCookieDeletedByUserAction() {}
void PelvaSyncServiceImpl::OnPrimaryAccountChanged() {}

// Leaves the chain. An active service first deletes its own device info and continues in the
// reply; in any other state it goes straight to OnSelfDeviceInfoDeleted.
void ResetSync(PelvaSyncServiceImpl* sync_service,
               DeviceInfoSyncService* device_info_sync_service,
               base::OnceClosure callback) {
  sync_service->AddLeaveChainDetail(__FILE__, __LINE__, __func__);
  if (sync_service->GetTransportState() !=
      SyncServiceImpl::TransportState::ACTIVE) {
    sync_service->OnSelfDeviceInfoDeleted(std::move(callback));
    return;
  }
  const DeviceInfo* local = device_info_sync_service
                                ->GetLocalDeviceInfoProvider()
                                ->GetLocalDeviceInfo();
  if (!local) {
    std::move(callback).Run();
    return;
  }
  // Our own removal must not look like a removal by another device.
  sync_service->delegate()->StopWatchingDevices();
  device_info_sync_service->GetDeviceInfoTracker()->DeleteDeviceInfo(
      local->guid(),
      base::BindOnce(
          [](base::WeakPtr<PelvaSyncServiceImpl> sync_service,
             base::OnceClosure callback) {
            // If the service is gone by the time of the reply, `callback` is dropped without being
            // run.
            if (!sync_service) {
              return;
            }
            sync_service->OnSelfDeviceInfoDeleted(std::move(callback));
            // Watching resumes only after the own removal has been handled, so a chain joined
            // later is observed again.
            sync_service->delegate()->WatchDevices();
          },
          sync_service->GetWeakPtr(), std::move(callback)));
}

}  // namespace syncer
