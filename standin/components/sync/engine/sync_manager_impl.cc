/*
 * Owns the parts that work on the sync sequence and wires them together: the context borrows the
 * connection and the registry, the scheduler borrows the context, and the workers' nudges call the
 * scheduler. Calls from the engine go on to the registry or the scheduler. Completed cycles come
 * back through OnCycleCompleted(). These links are raw pointers, so the order of construction and
 * teardown matters.
 */
#include "components/sync/engine/sync_manager_impl.h"

#include <utility>

#include "base/functional/bind.h"

namespace syncer {

// The context takes its pointer from connection_ and the scheduler takes the address of context_,
// so the members must stay declared in that order.
SyncManagerImpl::SyncManagerImpl(
    std::unique_ptr<ServerConnectionManager> connection,
    const std::string& account_name,
    const std::string& cache_guid,
    SyncSchedulerImpl::CycleObserver observer)
    : connection_(std::move(connection)),
      context_(connection_.get()),
      observer_(std::move(observer)),
      scheduler_(std::make_unique<SyncSchedulerImpl>(&context_)) {
  context_.set_account_name(account_name);
  context_.set_cache_guid(cache_guid);
  // Both die with the manager, the registry first.
  registry_ = std::make_unique<DataTypeRegistry>(base::BindRepeating(
      &SyncSchedulerImpl::ScheduleSyncCycle,
      base::Unretained(scheduler_.get())));
  context_.set_data_type_registry(registry_.get());
  // Completed cycles pass through this class first, so that a waiting configuration can be
  // answered; actionable errors go straight to the engine's callback.
  scheduler_->set_cycle_observer(
      {base::BindRepeating(&SyncManagerImpl::OnCycleCompleted,
                           base::Unretained(this)),
       observer_.on_actionable_error});
}

// The workers go first, then the scheduler: its pending tasks then find it
// gone.
SyncManagerImpl::~SyncManagerImpl() {
  // The context holds a plain pointer, so it is cleared before the registry it points to is
  // destroyed.
  context_.set_data_type_registry(nullptr);
  registry_.reset();
  scheduler_.reset();
}

void SyncManagerImpl::UpdateCredentials(const std::string& access_token) {
  // The token is stored before the scheduler is told, so a cycle started by that notice already
  // carries the new one.
  connection_->SetAccessToken(access_token);
  scheduler_->OnCredentialsUpdated();
}

void SyncManagerImpl::ConfigureDataTypes(base::OnceClosure ready) {
  // Stored before the cycle is asked for, so that its completion finds it. Only one callback is
  // held: a later call replaces one that still waits.
  configure_ready_ = std::move(ready);
  scheduler_->ScheduleSyncCycle();
}

void SyncManagerImpl::ConnectDataType(
    DataType type,
    std::unique_ptr<DataTypeActivationResponse> activation) {
  registry_->ConnectDataType(type, std::move(activation));
}

void SyncManagerImpl::DisconnectDataType(DataType type) {
  registry_->DisconnectDataType(type);
}

void SyncManagerImpl::TriggerRefresh() {
  scheduler_->ScheduleSyncCycle();
}

void SyncManagerImpl::OnCycleCompleted() {
  // Running the callback empties it, so it answers the first completed cycle and later ones skip
  // it. It goes before the observer, so the configuration is answered ahead of the general notice.
  if (configure_ready_) {
    std::move(configure_ready_).Run();
  }
  if (observer_.on_cycle_completed) {
    observer_.on_cycle_completed.Run();
  }
}

void SyncManagerImpl::PermanentlyDeleteAccount(
    SyncSchedulerImpl::DeleteAccountCallback callback) {
  scheduler_->SchedulePermanentlyDeleteAccount(std::move(callback));
}

}  // namespace syncer
