// The profile's sync service for a sync chain: it keeps the chain's seed
// (encrypted in "pelva_sync_v2.seed"), gives it to the authentication manager
// so that the engine has an account and tokens, lets this device create,
// join and leave a chain, deletes the chain's account on the server, and
// ends the chain here when the server or another device says so.
//
//   PelvaSyncServiceImpl sync(std::move(params), std::move(delegate), crypt);
//   sync.Initialize();
//   sync.SetJoinChainResultCallback(on_joined);
//   sync.SetSyncCode(words);  // later on_joined(true) once listed
//
// The seed's words are secrets: never logged.
// Threading: the UI thread.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_SYNC_SERVICE_IMPL_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_SYNC_SERVICE_IMPL_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/time/time.h"
#include "base/types/expected.h"
#include "components/os_crypt/async/common/encryptor.h"
#include "components/pelva_sync/pelva_sync_prefs.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/sync/engine/sync_protocol_error.h"
#include "components/sync/service/sync_service_impl.h"
#include "components/sync/service/sync_service_impl_delegate.h"

namespace os_crypt_async {
class OSCryptAsync;
}

namespace syncer {

class DeviceInfoSyncService;
class PelvaSyncAuthManager;

inline constexpr char kPelvaSyncStatusHistogram[] = "Pelva.Sync.Status.2";
inline constexpr char kPelvaSyncEnabledTypesHistogram[] =
    "Pelva.Sync.EnabledTypes";
inline constexpr char kPelvaSyncSyncedObjectsCountHistogram[] =
    "Pelva.Sync.SyncedObjectsCount.2";

// "Pelva.Sync.EnabledTypes" of the selected types `selected` (bit n for
// UserSelectableType n): 0 nothing or bookmarks only, 1 bookmarks and
// history, 2 another set, 3 everything.
int GetEnabledTypesBucket(bool sync_everything, uint32_t selected);
// "Pelva.Sync.SyncedObjectsCount.2" of `total`: up to 1000, 10000, 49000,
// or more.
int GetSyncedObjectsBucket(uint64_t total);

// 0 when the device is in no chain, otherwise the chain's device count.
void RecordPelvaSyncStatus(size_t devices);

class PelvaSyncServiceImpl : public SyncServiceImpl {
 public:
  using JoinChainResultCallback = base::OnceCallback<void(bool)>;
  using DeleteAccountCallback =
      base::OnceCallback<void(const SyncProtocolError&)>;

  // Account deletion asks the server at most this many times...
  static constexpr int kMaxDeleteAccountAttempts = 5;
  // ...this far apart.
  static constexpr base::TimeDelta kDeleteAccountRetryDelay =
      base::Milliseconds(500);

  // `os_crypt_async` outlives the service.
  PelvaSyncServiceImpl(InitParams params,
                       std::unique_ptr<SyncServiceImplDelegate> delegate,
                       os_crypt_async::OSCryptAsync* os_crypt_async);
  ~PelvaSyncServiceImpl() override;

  // SyncServiceImpl:
  bool IsSetupInProgress() const override;
  DataTypeSet GetPreferredDataTypes() const override;
  void Initialize() override;
  void OnEngineInitialized(bool success) override;
  void OnAccountsInCookieUpdated() override;
  void OnAccountsCookieDeletedByUserAction() override;
  void OnPrimaryAccountChanged() override;
  void StopAndClear(ResetEngineReason reason) override;
  void ResetEngine(ResetEngineReason reason) override;
  void OnSelectedTypesPrefChange() override;
  void OnSyncCycleCompleted() override;

  // The stored pure words (empty: no chain).
  base::expected<std::string, pelva_sync::PelvaSyncPrefs::SeedError> GetSeed()
      const;
  // The chain's pure words, or those of a new seed (not stored); empty when
  // the stored seed cannot be read.
  std::string GetOrCreateSyncCode();
  // Stores the 24 pure words `sync_code` (blanks around them allowed) and
  // starts joining their chain; false, and nothing stored, otherwise.
  [[nodiscard]] bool SetSyncCode(const std::string& sync_code);
  void SetJoinChainResultCallback(JoinChainResultCallback callback);

  // Deletes the chain's account on the server, retrying failures.
  void PermanentlyDeleteAccount(DeleteAccountCallback callback);
  // This device has left the chain's device list.
  void OnSelfDeviceInfoDeleted(base::OnceClosure callback);

  void AddLeaveChainDetail(const char* file, int line, const char* func);
  // Null until the OS-crypt service is ready.
  const os_crypt_async::Encryptor* encryptor() const {
    return encryptor_.get();
  }
  using SyncServiceImpl::prefs;
  SyncServiceImplDelegate* delegate() { return delegate_.get(); }
  base::WeakPtr<PelvaSyncServiceImpl> GetWeakPtr() {
    return weak_ptr_factory_.GetWeakPtr();
  }

  bool is_deleting_account_for_testing() const { return is_deleting_account_; }
  bool is_own_device_deleted_for_testing() const {
    return is_own_device_deleted_;
  }

 private:
  PelvaSyncAuthManager* pelva_auth_manager() const;
  void OnOsCryptAsyncReady(os_crypt_async::Encryptor encryptor);
  void DeriveKeysFromStoredSeed();
  void OnPelvaSyncPrefsChanged(const std::string& path);
  void OnOwnDeviceListed();
  void PermanentlyDeleteAccountImpl(int attempt,
                                    DeleteAccountCallback callback);
  void OnAccountDeleted(int attempt,
                        DeleteAccountCallback callback,
                        const SyncProtocolError& record);
  void OnGetTypeEntitiesCount(uint32_t measurement,
                              const TypeEntitiesCount& count);
  void RecordSyncedObjectsCount(uint32_t measurement, int64_t history_count);

  pelva_sync::PelvaSyncPrefs pelva_sync_prefs_;
  PrefChangeRegistrar pelva_pref_change_registrar_;
  // Null until the OS-crypt service is ready.
  std::unique_ptr<os_crypt_async::Encryptor> encryptor_;
  std::unique_ptr<SyncServiceImplDelegate> delegate_;
  JoinChainResultCallback join_chain_result_callback_;
  bool is_deleting_account_ = false;
  bool is_joining_chain_ = false;
  bool is_own_device_deleted_ = false;
  bool is_initializing_ = false;
  // The synced-objects measurement: answers are counted per controller
  // asked, so that a measurement always ends.
  uint64_t expected_answers_ = 0;
  uint64_t answers_received_ = 0;
  uint64_t total_entities_ = 0;
  uint32_t sync_cycles_ = 0;
  // Drops answers of a measurement that a newer one replaced.
  uint32_t measurement_ = 0;
  base::WeakPtrFactory<PelvaSyncServiceImpl> weak_ptr_factory_{this};
};

// This device leaves its chain: its entry is removed from the device list
// first when sync is active. `sync_service` and `device_info_sync_service`
// outlive the call; `callback` runs once done.
void ResetSync(PelvaSyncServiceImpl* sync_service,
               DeviceInfoSyncService* device_info_sync_service,
               base::OnceClosure callback);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_SYNC_SERVICE_IMPL_H_
