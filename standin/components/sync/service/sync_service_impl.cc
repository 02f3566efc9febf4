/*
 * Runs a sync engine for the current account and the data types on top of it. Account and token
 * events lead to OnAuthStateChanged(), which starts an engine, passes it a token or clears
 * everything. Once the engine reports success, MaybeConfigure() starts the preferred types and
 * OnConfigureDone() makes the service active. Three flags record how far a run has come, and
 * GetTransportState() derives the state from them. ResetEngine() ends a run but keeps metadata,
 * while StopAndClear() also drops metadata, settings and the cache GUID. Auth events are ignored
 * until Initialize() is called.
 */
#include "components/sync/service/sync_service_impl.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/uuid.h"
#include "components/prefs/pref_service.h"

namespace syncer {

SyncServiceImpl::InitParams::InitParams() = default;
SyncServiceImpl::InitParams::InitParams(InitParams&&) = default;
SyncServiceImpl::InitParams& SyncServiceImpl::InitParams::operator=(
    InitParams&&) = default;
SyncServiceImpl::InitParams::~InitParams() = default;

SyncServiceImpl::SyncServiceImpl(InitParams params)
    : prefs_(params.prefs),
      identity_manager_(params.identity_manager),
      engine_factory_(std::move(params.engine_factory)),
      user_settings_(params.prefs,
                     base::BindRepeating(
                         &SyncServiceImpl::OnSelectedTypesPrefChange,
                         base::Unretained(this))) {
  for (auto& controller : params.controllers) {
    // The type is read first because the move leaves `controller` null. Of two controllers with
    // the same type, the later one replaces the earlier.
    const DataType type = controller->type();
    controllers_[type] = std::move(controller);
  }
  // Both callbacks lead to the same handler, which reads the account and the token afresh and so
  // need not know which of them changed.
  auto account_changed = base::BindRepeating(
      &SyncServiceImpl::OnAuthStateChanged, weak_factory_.GetWeakPtr());
  auto credentials_changed = base::BindRepeating(
      &SyncServiceImpl::OnAuthStateChanged, weak_factory_.GetWeakPtr());
  auth_manager_ = params.auth_manager_factory
                      ? std::move(params.auth_manager_factory)
                            .Run(identity_manager_, account_changed,
                                 credentials_changed)
                      : std::make_unique<SyncAuthManager>(
                            identity_manager_, account_changed,
                            credentials_changed);
}

SyncServiceImpl::~SyncServiceImpl() {
  // Initialize() is where the observer was added, so without it there is nothing to remove.
  if (initialized_ && identity_manager_) {
    identity_manager_->RemoveObserver(this);
  }
  // ShutdownEngine() is used rather than ResetEngine() so that observers are not called with a
  // service that is being destroyed.
  ShutdownEngine();
}

bool SyncServiceImpl::IsSetupInProgress() const {
  return HasSetupInProgressHandles();
}

DataTypeSet SyncServiceImpl::GetPreferredDataTypes() const {
  DataTypeSet types =
      UserSelectableTypeToDataTypes(user_settings_.GetSelectedTypes());
  // These two are added whatever the user selected: an empty selection still gives DEVICE_INFO and
  // NIGORI.
  types.Put(DEVICE_INFO);
  types.Put(NIGORI);
  return types;
}

void SyncServiceImpl::Initialize() {
  // Set before anything else, since OnAuthStateChanged() returns early without it.
  initialized_ = true;
  if (identity_manager_) {
    identity_manager_->AddObserver(this);
  }
  auth_manager_->RegisterForAuthNotifications();
  if (auth_manager_->GetAccountInfo().account_info.IsEmpty()) {
    // What an earlier run synced belongs to an account that is gone.
    if (user_settings_.IsInitialSyncFeatureSetupComplete()) {
      StopAndClear(ResetEngineReason::kNoAccount);
    }
    return;
  }
  // The account may have been present before the observers were added, and then no event would
  // announce it.
  OnAuthStateChanged();
}

// May run more than once for one change, as the service and the auth manager both observe the
// identity manager. A repeated call finds the engine already there and at most passes the same
// token again.
void SyncServiceImpl::OnAuthStateChanged() {
  if (!initialized_) {
    return;
  }
  const CoreAccountInfo account = auth_manager_->GetAccountInfo().account_info;
  if (account.IsEmpty()) {
    // With no engine and no completed setup there is nothing to clear, so observers are not
    // notified either.
    if (engine_ || user_settings_.IsInitialSyncFeatureSetupComplete()) {
      StopAndClear(ResetEngineReason::kNoAccount);
    }
    return;
  }
  if (!engine_) {
    StartEngine(account);
    return;
  }
  if (!auth_manager_->access_token().empty()) {
    engine_->UpdateCredentials(auth_manager_->access_token());
  }
}

void SyncServiceImpl::StartEngine(const CoreAccountInfo& account) {
  if (!engine_factory_) {
    return;
  }
  is_sync_disabled_by_server_ = false;
  // The GUID is made once and reused by later engines, until StopAndClear() removes it.
  if (prefs_->GetString(kSyncCacheGuid).empty()) {
    prefs_->SetString(kSyncCacheGuid,
                      base::Uuid::GenerateRandomV4().AsLowercaseString());
  }
  engine_ = engine_factory_.Run();
  engine_->Initialize(this, account, prefs_->GetString(kSyncCacheGuid));
  // The token is requested once the engine exists, so that the credentials callback finds an
  // engine to update instead of starting one.
  auth_manager_->RequestAccessToken();
  NotifyObservers();
}

void SyncServiceImpl::OnEngineInitialized(bool success) {
  // A report that arrives after the engine was shut down is ignored.
  if (!engine_) {
    return;
  }
  if (!success) {
    // Set before the reset, because ResetEngine() notifies observers and they should already see
    // the error.
    has_unrecoverable_error_ = true;
    ResetEngine(ResetEngineReason::kUnrecoverableError);
    return;
  }
  engine_initialized_ = true;
  if (!auth_manager_->access_token().empty()) {
    engine_->UpdateCredentials(auth_manager_->access_token());
  }
  MaybeConfigure();
  NotifyObservers();
}

// Starts the preferred types, stops running ones that are no longer preferred, and asks the engine
// to configure the set. Does nothing while a configuration is under way.
void SyncServiceImpl::MaybeConfigure() {
  if (!engine_ || !engine_initialized_ || configuring_) {
    return;
  }
  // During a first setup the types wait until the user is done choosing;
  // OnSetupInProgressHandleDestroyed() tries again. Once setup is complete, an open handle no
  // longer holds this back.
  if (HasSetupInProgressHandles() &&
      !user_settings_.IsInitialSyncFeatureSetupComplete()) {
    return;
  }
  configuring_ = true;
  configured_ = false;
  const DataTypeSet preferred = GetPreferredDataTypes();
  DataTypeActivationRequest request;
  request.cache_guid = prefs_->GetString(kSyncCacheGuid);
  for (auto& [type, controller] : controllers_) {
    if (preferred.Has(type)) {
      // Start() does nothing for a controller that already runs, so a reconfiguration leaves the
      // types that stay selected connected.
      controller->Start(request, engine_.get());
    } else if (controller->is_running()) {
      // The metadata is kept because the type was only deselected, while the account stays the
      // same.
      controller->Stop(SyncStopMetadataFate::KEEP_METADATA);
      engine_->DisconnectDataType(type);
    }
  }
  engine_->ConfigureDataTypes(
      preferred,
      base::BindOnce(&SyncServiceImpl::OnConfigureDone,
                     weak_factory_.GetWeakPtr()));
}

void SyncServiceImpl::OnConfigureDone() {
  configuring_ = false;
  configured_ = true;
  NotifyObservers();
}

void SyncServiceImpl::OnSyncCycleCompleted() {
  NotifyObservers();
}

void SyncServiceImpl::OnActionableProtocolError(
    const SyncProtocolError& error) {
  if (error.action == STOP_SYNC_FOR_DISABLED_ACCOUNT) {
    // Set before the reset so that the observers it notifies see the reason. Errors with other
    // actions are ignored here.
    is_sync_disabled_by_server_ = true;
    ResetEngine(ResetEngineReason::kDisabledAccount);
  }
}

void SyncServiceImpl::OnSelectedTypesPrefChange() {
  // Before the first configuration ends there is no need to react: MaybeConfigure() reads the
  // selection itself when it runs.
  if (configured_) {
    MaybeConfigure();
  }
}

void SyncServiceImpl::OnAccountsInCookieUpdated() {}
void SyncServiceImpl::OnAccountsCookieDeletedByUserAction() {}

void SyncServiceImpl::OnPrimaryAccountChanged() {
  OnAuthStateChanged();
}

void SyncServiceImpl::TriggerRefresh() {
  if (engine_) {
    engine_->TriggerRefresh();
  }
}

std::vector<const DataTypeController*> SyncServiceImpl::GetDataTypeControllers()
    const {
  std::vector<const DataTypeController*> all;
  for (const auto& [type, controller] : controllers_) {
    all.push_back(controller.get());
  }
  return all;
}

void SyncServiceImpl::StopDataTypes(SyncStopMetadataFate fate) {
  for (auto& [type, controller] : controllers_) {
    // Clearing also reaches types that are not running, since they may hold metadata from an
    // earlier run.
    if (controller->is_running() ||
        fate == SyncStopMetadataFate::CLEAR_METADATA) {
      controller->Stop(fate);
    }
  }
}

// Forgets all that ties this client to the account. The engine goes first, so clearing the
// settings afterwards cannot start a reconfiguration: configured_ is already false. Observers are
// notified twice, after the reset and again once everything is cleared.
void SyncServiceImpl::StopAndClear(ResetEngineReason reason) {
  ResetEngine(reason);
  StopDataTypes(SyncStopMetadataFate::CLEAR_METADATA);
  user_settings_.Clear();
  // A later start is a new client of whatever account it syncs.
  prefs_->ClearPref(kSyncCacheGuid);
  is_sync_disabled_by_server_ = false;
  has_unrecoverable_error_ = false;
  NotifyObservers();
}

void SyncServiceImpl::ResetEngine(ResetEngineReason reason) {
  VLOG(1) << "ResetEngine reason=" << static_cast<int>(reason);
  ShutdownEngine();
  NotifyObservers();
}

void SyncServiceImpl::ShutdownEngine() {
  // Types stop before the engine is destroyed, because their controllers may use its pointer until
  // Stop(), which also cancels activations still on their way.
  StopDataTypes(SyncStopMetadataFate::KEEP_METADATA);
  if (engine_) {
    engine_->Shutdown();
    engine_.reset();
  }
  engine_initialized_ = false;
  configuring_ = false;
  configured_ = false;
}

// The checks follow the order of a start. An initialized engine that is neither configuring nor
// configured, as when a first setup holds it back, is PENDING_DESIRED_CONFIGURATION.
SyncServiceImpl::TransportState SyncServiceImpl::GetTransportState() const {
  if (!engine_) {
    return TransportState::DISABLED;
  }
  if (!engine_initialized_) {
    return TransportState::INITIALIZING;
  }
  if (configuring_) {
    return TransportState::CONFIGURING;
  }
  if (configured_) {
    return TransportState::ACTIVE;
  }
  return TransportState::PENDING_DESIRED_CONFIGURATION;
}

DataTypeSet SyncServiceImpl::GetActiveDataTypes() const {
  DataTypeSet active;
  // The set is empty during a reconfiguration too, even for types that keep running through it.
  if (GetTransportState() != TransportState::ACTIVE) {
    return active;
  }
  for (const auto& [type, controller] : controllers_) {
    if (controller->is_running()) {
      active.Put(type);
    }
  }
  return active;
}

bool SyncServiceImpl::HasDisableReason(DisableReason reason) const {
  switch (reason) {
    case DisableReason::kEnterprisePolicy:
      return prefs_ && prefs_->GetBoolean(kSyncManaged);
    case DisableReason::kUnrecoverableError:
      return has_unrecoverable_error_;
  }
  return false;
}

// Each handle counts as one open setup until it is destroyed. Its callback holds a weak pointer,
// so a handle may outlive the service.
std::unique_ptr<SyncSetupInProgressHandle>
SyncServiceImpl::GetSetupInProgressHandle() {
  ++outstanding_setup_in_progress_handles_;
  return std::make_unique<SyncSetupInProgressHandle>(
      base::BindOnce(&SyncServiceImpl::OnSetupInProgressHandleDestroyed,
                     weak_factory_.GetWeakPtr()));
}

void SyncServiceImpl::OnSetupInProgressHandleDestroyed() {
  --outstanding_setup_in_progress_handles_;
  // Only the last handle matters: with two open, destroying the first leaves a count of 1 and
  // nothing happens, and the second brings it to 0 and configures.
  if (!HasSetupInProgressHandles()) {
    MaybeConfigure();
    NotifyObservers();
  }
}

// Only tells observers that the service is going away; the engine is shut down in the destructor.
void SyncServiceImpl::Shutdown() {
  for (SyncServiceObserver& observer : observers_) {
    observer.OnSyncShutdown(this);
  }
}

void SyncServiceImpl::AddObserver(SyncServiceObserver* observer) {
  observers_.AddObserver(observer);
}

void SyncServiceImpl::RemoveObserver(SyncServiceObserver* observer) {
  observers_.RemoveObserver(observer);
}

void SyncServiceImpl::NotifyObservers() {
  for (SyncServiceObserver& observer : observers_) {
    observer.OnStateChanged(this);
  }
}

}  // namespace syncer
