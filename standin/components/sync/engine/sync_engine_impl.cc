#include "components/sync/engine/sync_engine_impl.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/task/bind_post_task.h"
#include "components/sync/engine/sync_manager_impl.h"

namespace syncer {

SyncEngineImpl::SyncEngineImpl(
    scoped_refptr<base::SequencedTaskRunner> sync_task_runner,
    std::unique_ptr<ServerConnectionManager> connection)
    : sync_task_runner_(std::move(sync_task_runner)),
      connection_(std::move(connection)) {}

SyncEngineImpl::~SyncEngineImpl() {
  Shutdown();
}

void SyncEngineImpl::Initialize(SyncEngineHost* host,
                                const CoreAccountInfo& account) {
  host_ = host;
  backend_ = new SyncManagerImpl(std::move(connection_), account.email);
  sync_task_runner_->PostTaskAndReply(
      FROM_HERE, base::DoNothing(),
      base::BindOnce(
          [](base::WeakPtr<SyncEngineImpl> engine) {
            if (engine) {
              engine->host_->OnEngineInitialized(true);
            }
          },
          weak_ptr_factory_.GetWeakPtr()));
}

void SyncEngineImpl::UpdateCredentials(const std::string& access_token) {
  if (!backend_) {
    return;
  }
  sync_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(&SyncManagerImpl::UpdateCredentials,
                                base::Unretained(backend_), access_token));
}

void SyncEngineImpl::ConfigureDataTypes(DataTypeSet types,
                                        base::OnceClosure ready) {
  sync_task_runner_->PostTaskAndReply(
      FROM_HERE, base::DoNothing(),
      base::BindOnce(
          [](base::WeakPtr<SyncEngineImpl> engine, base::OnceClosure ready) {
            if (engine) {
              std::move(ready).Run();
            }
          },
          weak_ptr_factory_.GetWeakPtr(), std::move(ready)));
}

void SyncEngineImpl::PermanentlyDeleteAccount(DeleteAccountCallback callback) {
  if (!backend_) {
    return;
  }
  // The answer goes through the engine's weak pointer, so that one arriving
  // after Shutdown() is dropped whether or not the backend task had started.
  auto answer = base::BindOnce(
      [](base::WeakPtr<SyncEngineImpl> engine, DeleteAccountCallback callback,
         const SyncProtocolError& error) {
        if (engine) {
          std::move(callback).Run(error);
        }
      },
      weak_ptr_factory_.GetWeakPtr(), std::move(callback));
  sync_task_runner_->PostTask(
      FROM_HERE,
      base::BindOnce(&SyncManagerImpl::PermanentlyDeleteAccount,
                     base::Unretained(backend_),
                     base::BindPostTaskToCurrentDefault(std::move(answer))));
}

void SyncEngineImpl::Shutdown() {
  weak_ptr_factory_.InvalidateWeakPtrs();
  if (backend_) {
    // Runs after every task already posted for the backend.
    sync_task_runner_->DeleteSoon(FROM_HERE, backend_);
    backend_ = nullptr;
  }
}

}  // namespace syncer
