// The sync engine: its backend (the sync manager) lives on a sync sequence
// of its own; the engine's calls come on the UI sequence, are carried
// there, and answers come back to the caller's sequence.
//
//   auto engine = std::make_unique<SyncEngineImpl>(sync_runner, connection);
//   engine->Initialize(host, account, cache_guid);
//
// Threading: the engine on the UI sequence; the backend on `sync_runner`.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_ENGINE_IMPL_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_ENGINE_IMPL_H_

#include <memory>
#include <string>
#include <utility>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/bind_post_task.h"
#include "base/task/sequenced_task_runner.h"
#include "components/sync/engine/server_connection_manager.h"
#include "components/sync/engine/sync_engine.h"

namespace syncer {

class SyncManagerImpl;

class SyncEngineImpl : public SyncEngine {
 public:
  // `connection` is used on `sync_task_runner` only.
  SyncEngineImpl(scoped_refptr<base::SequencedTaskRunner> sync_task_runner,
                 std::unique_ptr<ServerConnectionManager> connection);
  SyncEngineImpl(const SyncEngineImpl&) = delete;
  SyncEngineImpl& operator=(const SyncEngineImpl&) = delete;
  ~SyncEngineImpl() override;

  // SyncEngine:
  void Initialize(SyncEngineHost* host,
                  const CoreAccountInfo& account,
                  const std::string& cache_guid) override;
  void UpdateCredentials(const std::string& access_token) override;
  void ConfigureDataTypes(DataTypeSet types, base::OnceClosure ready) override;
  void ConnectDataType(
      DataType type,
      std::unique_ptr<DataTypeActivationResponse> activation) override;
  void DisconnectDataType(DataType type) override;
  void TriggerRefresh() override;
  void PermanentlyDeleteAccount(DeleteAccountCallback callback) override;
  void Shutdown() override;

 private:
  // Runs `task` on the backend's sequence; nothing once shut down.
  void PostToBackend(base::OnceCallback<void(SyncManagerImpl*)> task);
  // `answer` posted back to this sequence and run only while the engine
  // lives, so one that arrives after Shutdown() is dropped whether or not
  // the backend task had started.
  template <typename... Args>
  base::OnceCallback<void(Args...)> AnswerWhileAlive(
      base::OnceCallback<void(Args...)> answer) {
    return base::BindPostTaskToCurrentDefault(base::BindOnce(
        [](base::WeakPtr<SyncEngineImpl> engine,
           base::OnceCallback<void(Args...)> answer, Args... args) {
          if (engine) {
            std::move(answer).Run(std::forward<Args>(args)...);
          }
        },
        weak_ptr_factory_.GetWeakPtr(), std::move(answer)));
  }
  void OnSyncCycleCompleted();
  void OnActionableProtocolError(const SyncProtocolError& error);

  const scoped_refptr<base::SequencedTaskRunner> sync_task_runner_;
  std::unique_ptr<ServerConnectionManager> connection_;
  // Owned; deleted on the sync sequence after every task posted for it.
  SyncManagerImpl* backend_ = nullptr;
  SyncEngineHost* host_ = nullptr;
  base::WeakPtrFactory<SyncEngineImpl> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_SYNC_ENGINE_IMPL_H_
