/*
 * Turns calls made on the owner's sequence into tasks for a backend that works on the sync
 * sequence, and brings its reports back through callbacks bound to weak pointers. Initialize() has
 * to come first, because calls made while there is no backend are dropped. Shutdown() cuts both
 * directions: it invalidates the weak pointers and queues the backend's deletion behind the tasks
 * already posted.
 */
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

// After an explicit Shutdown() the backend pointer is already null, so this second call posts
// nothing.
SyncEngineImpl::~SyncEngineImpl() {
  Shutdown();
}

void SyncEngineImpl::Initialize(SyncEngineHost* host,
                                const CoreAccountInfo& account,
                                const std::string& cache_guid) {
  host_ = host;
  // The backend tells the host on this sequence, never after Shutdown().
  SyncSchedulerImpl::CycleObserver observer{
      base::BindPostTaskToCurrentDefault(base::BindRepeating(
          &SyncEngineImpl::OnSyncCycleCompleted,
          weak_ptr_factory_.GetWeakPtr())),
      base::BindPostTaskToCurrentDefault(base::BindRepeating(
          &SyncEngineImpl::OnActionableProtocolError,
          weak_ptr_factory_.GetWeakPtr()))};
  // The backend is built on the calling sequence and used on the sync sequence from then on. The
  // connection is given away here, so Initialize() can be called only once.
  backend_ = new SyncManagerImpl(std::move(connection_), account.email,
                                 cache_guid, std::move(observer));
  // The task itself does nothing; only its reply matters. The host therefore hears of success in a
  // later task on this sequence, never from inside Initialize(), and not at all if Shutdown()
  // comes first.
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

void SyncEngineImpl::PostToBackend(
    base::OnceCallback<void(SyncManagerImpl*)> task) {
  // The task is destroyed unrun together with whatever was bound into it, so a callback passed
  // before Initialize() or after Shutdown() never runs.
  if (!backend_) {
    return;
  }
  // The backend is deleted on its sequence after every task posted for it.
  sync_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(std::move(task), base::Unretained(backend_)));
}

void SyncEngineImpl::UpdateCredentials(const std::string& access_token) {
  // The token is copied into the task, since the caller's string may be gone by the time the sync
  // sequence runs it.
  PostToBackend(base::BindOnce(
      [](const std::string& token, SyncManagerImpl* backend) {
        backend->UpdateCredentials(token);
      },
      access_token));
}

void SyncEngineImpl::ConfigureDataTypes(DataTypeSet types,
                                        base::OnceClosure ready) {
  // AnswerWhileAlive() is evaluated here, on the calling sequence, which ties `ready` to that
  // sequence before the task leaves it.
  PostToBackend(base::BindOnce(
      [](base::OnceClosure ready, SyncManagerImpl* backend) {
        backend->ConfigureDataTypes(std::move(ready));
      },
      AnswerWhileAlive(std::move(ready))));
}

void SyncEngineImpl::ConnectDataType(
    DataType type,
    std::unique_ptr<DataTypeActivationResponse> activation) {
  PostToBackend(base::BindOnce(
      [](DataType type, std::unique_ptr<DataTypeActivationResponse> activation,
         SyncManagerImpl* backend) {
        backend->ConnectDataType(type, std::move(activation));
      },
      type, std::move(activation)));
}

void SyncEngineImpl::DisconnectDataType(DataType type) {
  PostToBackend(base::BindOnce(
      [](DataType type, SyncManagerImpl* backend) {
        backend->DisconnectDataType(type);
      },
      type));
}

void SyncEngineImpl::TriggerRefresh() {
  PostToBackend(base::BindOnce(
      [](SyncManagerImpl* backend) { backend->TriggerRefresh(); }));
}

void SyncEngineImpl::OnSyncCycleCompleted() {
  // The host pointer is set by now: this method is bound only in Initialize(), after host_ is
  // stored.
  host_->OnSyncCycleCompleted();
}

void SyncEngineImpl::OnActionableProtocolError(const SyncProtocolError& error) {
  host_->OnActionableProtocolError(error);
}

void SyncEngineImpl::PermanentlyDeleteAccount(DeleteAccountCallback callback) {
  // The answer is wrapped as in ConfigureDataTypes(), so callers must not count on it once the
  // engine is shut down.
  PostToBackend(base::BindOnce(
      [](DeleteAccountCallback callback, SyncManagerImpl* backend) {
        backend->PermanentlyDeleteAccount(std::move(callback));
      },
      AnswerWhileAlive(std::move(callback))));
}

void SyncEngineImpl::Shutdown() {
  // Comes first so that replies already queued for this sequence find the engine gone when they
  // run; the host may then be destroyed after Shutdown().
  weak_ptr_factory_.InvalidateWeakPtrs();
  if (backend_) {
    // Runs after every task already posted for the backend.
    sync_task_runner_->DeleteSoon(FROM_HERE, backend_);
    // Makes later calls do nothing and keeps a second Shutdown() from deleting the backend twice.
    backend_ = nullptr;
  }
}

}  // namespace syncer
