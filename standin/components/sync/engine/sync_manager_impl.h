// The engine's backend on the sync sequence: the cycle context for the
// account, the connected data types and the scheduler that runs cycles and
// commands on them.
// Threading: made by the engine, then used and destroyed on the sync
// sequence only.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_MANAGER_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_MANAGER_IMPL_H_

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "components/sync/engine/data_type_registry.h"
#include "components/sync/engine/server_connection_manager.h"
#include "components/sync/engine/sync_cycle_context.h"
#include "components/sync/engine/sync_scheduler_impl.h"

namespace syncer {

class SyncManagerImpl {
 public:
  // `observer`'s callbacks run on the sync sequence.
  SyncManagerImpl(std::unique_ptr<ServerConnectionManager> connection,
                  const std::string& account_name,
                  const std::string& cache_guid,
                  SyncSchedulerImpl::CycleObserver observer);
  SyncManagerImpl(const SyncManagerImpl&) = delete;
  SyncManagerImpl& operator=(const SyncManagerImpl&) = delete;
  ~SyncManagerImpl();

  void UpdateCredentials(const std::string& access_token);
  // `ready` runs after the next successful cycle.
  void ConfigureDataTypes(base::OnceClosure ready);
  void ConnectDataType(DataType type,
                       std::unique_ptr<DataTypeActivationResponse> activation);
  void DisconnectDataType(DataType type);
  void TriggerRefresh();
  void PermanentlyDeleteAccount(
      SyncSchedulerImpl::DeleteAccountCallback callback);

  SyncSchedulerImpl* scheduler() { return scheduler_.get(); }

 private:
  void OnCycleCompleted();

  std::unique_ptr<ServerConnectionManager> connection_;
  SyncCycleContext context_;
  const SyncSchedulerImpl::CycleObserver observer_;
  std::unique_ptr<SyncSchedulerImpl> scheduler_;
  std::unique_ptr<DataTypeRegistry> registry_;
  base::OnceClosure configure_ready_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_MANAGER_IMPL_H_
