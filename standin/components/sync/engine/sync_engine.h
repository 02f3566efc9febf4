// The sync service's engine: it runs sync cycles against the server for one
// account and reports to its host. The service makes one through the
// factory of its init parameters once there is an account, and destroys it
// on reset.
//
//   engine->Initialize(host, account, cache_guid);   // later
//                                                     // host->OnEngineInitialized
//   engine->ConfigureDataTypes(types, ready);
//
// Threading: called on the UI sequence; the host is told on it too.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_ENGINE_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_ENGINE_H_

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "components/signin/public/identity_manager/account_info.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/data_type_processor.h"
#include "components/sync/engine/sync_protocol_error.h"

namespace syncer {

// What the engine tells the service.
class SyncEngineHost {
 public:
  virtual ~SyncEngineHost() = default;
  virtual void OnEngineInitialized(bool success) = 0;
  virtual void OnSyncCycleCompleted() = 0;
  // The server asked for `error.action`.
  virtual void OnActionableProtocolError(const SyncProtocolError& error) = 0;
};

class SyncEngine {
 public:
  using DeleteAccountCallback =
      base::OnceCallback<void(const SyncProtocolError&)>;

  virtual ~SyncEngine() = default;

  // `host` outlives the engine. `cache_guid` is this client's id in the
  // account.
  virtual void Initialize(SyncEngineHost* host,
                          const CoreAccountInfo& account,
                          const std::string& cache_guid) = 0;
  // The access token of later requests (a secret: never logged).
  virtual void UpdateCredentials(const std::string& access_token) = 0;
  // `ready` runs once a sync cycle of the connected types succeeded.
  virtual void ConfigureDataTypes(DataTypeSet types,
                                  base::OnceClosure ready) = 0;
  virtual void ConnectDataType(
      DataType type,
      std::unique_ptr<DataTypeActivationResponse> activation) = 0;
  virtual void DisconnectDataType(DataType type) = 0;
  // Asks for a sync cycle soon.
  virtual void TriggerRefresh() = 0;
  // Asks the server to delete the account; the answer comes on the calling
  // sequence, or never once the engine is shut down.
  virtual void PermanentlyDeleteAccount(DeleteAccountCallback callback) = 0;
  virtual void Shutdown() = 0;
};

using SyncEngineFactory =
    base::RepeatingCallback<std::unique_ptr<SyncEngine>()>;

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_ENGINE_H_
