// The engine's backend on the sync sequence: the cycle context for the
// account and the scheduler that runs cycles and commands on it.
// Threading: made by the engine, then used and destroyed on the sync
// sequence only.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_MANAGER_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_MANAGER_IMPL_H_

#include <memory>
#include <string>

#include "components/sync/engine/server_connection_manager.h"
#include "components/sync/engine/sync_cycle_context.h"
#include "components/sync/engine/sync_scheduler_impl.h"

namespace syncer {

class SyncManagerImpl {
 public:
  SyncManagerImpl(std::unique_ptr<ServerConnectionManager> connection,
                  const std::string& account_name);
  SyncManagerImpl(const SyncManagerImpl&) = delete;
  SyncManagerImpl& operator=(const SyncManagerImpl&) = delete;
  ~SyncManagerImpl();

  void UpdateCredentials(const std::string& access_token);
  void PermanentlyDeleteAccount(
      SyncSchedulerImpl::DeleteAccountCallback callback);

  SyncSchedulerImpl* scheduler() { return scheduler_.get(); }

 private:
  std::unique_ptr<ServerConnectionManager> connection_;
  SyncCycleContext context_;
  std::unique_ptr<SyncSchedulerImpl> scheduler_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_MANAGER_IMPL_H_
