// The profile's sync service: it follows the account of its authentication
// manager, runs an engine for it, configures the selected types, and tells
// its observers of every change. An embedder subclasses it; the operations
// marked virtual are the ones it may change.
//
//   SyncServiceImpl sync(std::move(params));
//   sync.Initialize();          // the engine starts once there is an account
//   sync.GetTransportState();   // ... kActive after configuration
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_IMPL_H_

#include <map>
#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/observer_list.h"
#include "components/keyed_service/core/keyed_service.h"
#include "components/signin/public/identity_manager/identity_manager.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/sync_engine.h"
#include "components/sync/service/data_type_controller.h"
#include "components/sync/service/sync_auth_manager.h"
#include "components/sync/service/sync_service_observer.h"
#include "components/sync/service/sync_setup_in_progress_handle.h"
#include "components/sync/service/sync_user_settings.h"

class PrefService;

namespace syncer {

enum class ResetEngineReason {
  // The profile is being deleted.
  kShutdown = 0,
  kUnrecoverableError = 1,
  // The server disabled sync for the account.
  kDisabledAccount = 2,
  kUpgradeClientError = 3,
  kResetLocalData = 4,
  kCredentialsChanged = 5,
  kDisableSyncOnClient = 6,
  kStopAndClear = 7,
  // There is no account to sync for.
  kNoAccount = 8,
  kCycleAborted = 9,
  kSyncPaused = 10,
};

class SyncServiceImpl : public KeyedService,
                        public SyncEngineHost,
                        public signin::IdentityManager::Observer {
 public:
  enum class TransportState {
    DISABLED = 0,
    PAUSED = 1,
    START_DEFERRED = 2,
    INITIALIZING = 3,
    PENDING_DESIRED_CONFIGURATION = 4,
    CONFIGURING = 5,
    ACTIVE = 6,
  };

  using EngineFactory = SyncEngineFactory;
  using AuthManagerFactory =
      base::OnceCallback<std::unique_ptr<SyncAuthManager>(
          signin::IdentityManager*,
          const SyncAuthManager::AccountStateChangedCallback&,
          const SyncAuthManager::CredentialsChangedCallback&)>;

  struct InitParams {
    InitParams();
    InitParams(InitParams&&);
    InitParams& operator=(InitParams&&);
    ~InitParams();

    // Outlive the service.
    PrefService* prefs = nullptr;
    signin::IdentityManager* identity_manager = nullptr;
    // Makes the engine once there is an account; null: sync never starts.
    EngineFactory engine_factory;
    // Makes the authentication manager; null gives the platform's own.
    AuthManagerFactory auth_manager_factory;
    // The data types the service can run, one controller each.
    std::vector<std::unique_ptr<DataTypeController>> controllers;
  };

  explicit SyncServiceImpl(InitParams params);
  SyncServiceImpl(const SyncServiceImpl&) = delete;
  SyncServiceImpl& operator=(const SyncServiceImpl&) = delete;
  ~SyncServiceImpl() override;

  virtual bool IsSetupInProgress() const;
  virtual DataTypeSet GetPreferredDataTypes() const;
  virtual void Initialize();

  // KeyedService: tells the observers that the service goes.
  void Shutdown() override;

  // SyncEngineHost:
  void OnEngineInitialized(bool success) override;
  void OnSyncCycleCompleted() override;
  void OnActionableProtocolError(const SyncProtocolError& error) override;

  // Runs after every change of the selected types.
  virtual void OnSelectedTypesPrefChange();

  // signin::IdentityManager::Observer:
  void OnAccountsInCookieUpdated() override;
  void OnAccountsCookieDeletedByUserAction() override;
  void OnPrimaryAccountChanged() override;

  // Stops the engine and forgets what this profile synced.
  virtual void StopAndClear(ResetEngineReason reason);
  // Stops the engine; it starts again on the next account change.
  virtual void ResetEngine(ResetEngineReason reason);

  // Asks the engine for a sync cycle soon.
  void TriggerRefresh();

  TransportState GetTransportState() const;
  // The types that sync now: those running while the transport is active;
  // none otherwise.
  DataTypeSet GetActiveDataTypes() const;

  enum class DisableReason {
    // "sync.managed" is true.
    kEnterprisePolicy = 0,
    // The engine failed to start; cleared when the service is cleared.
    kUnrecoverableError = 1,
  };
  bool HasDisableReason(DisableReason reason) const;
  std::unique_ptr<SyncSetupInProgressHandle> GetSetupInProgressHandle();
  SyncUserSettings* GetUserSettings() { return &user_settings_; }
  const SyncUserSettings* GetUserSettings() const { return &user_settings_; }

  // The server answered with its stop-sync-for-disabled-account action;
  // cleared when the service is cleared.
  bool is_sync_disabled_by_server() const {
    return is_sync_disabled_by_server_;
  }

  void AddObserver(SyncServiceObserver* observer);
  void RemoveObserver(SyncServiceObserver* observer);
  void NotifyObservers();

 protected:
  bool HasSetupInProgressHandles() const {
    return outstanding_setup_in_progress_handles_ > 0;
  }
  // Null while no engine runs.
  SyncEngine* engine() const { return engine_.get(); }
  SyncAuthManager* auth_manager() const { return auth_manager_.get(); }
  PrefService* prefs() const { return prefs_; }
  // In the order of their types.
  std::vector<const DataTypeController*> GetDataTypeControllers() const;

 private:
  void OnAuthStateChanged();
  void StartEngine(const CoreAccountInfo& account);
  void MaybeConfigure();
  void OnConfigureDone();
  void OnSetupInProgressHandleDestroyed();
  void ShutdownEngine();
  void StopDataTypes(SyncStopMetadataFate fate);

  PrefService* const prefs_;
  signin::IdentityManager* const identity_manager_;
  const EngineFactory engine_factory_;
  SyncUserSettings user_settings_;
  std::unique_ptr<SyncAuthManager> auth_manager_;
  std::map<DataType, std::unique_ptr<DataTypeController>> controllers_;
  std::unique_ptr<SyncEngine> engine_;
  bool initialized_ = false;
  bool engine_initialized_ = false;
  bool configuring_ = false;
  bool configured_ = false;
  bool is_sync_disabled_by_server_ = false;
  bool has_unrecoverable_error_ = false;
  int outstanding_setup_in_progress_handles_ = 0;
  base::ObserverList<SyncServiceObserver> observers_;
  base::WeakPtrFactory<SyncServiceImpl> weak_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_SERVICE_SYNC_SERVICE_IMPL_H_
