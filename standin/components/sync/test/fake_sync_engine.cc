/*
 * Answers a sync engine's calls in tests by posting tasks to the current sequence, with no server
 * involved. Each engine reports to the factory that made it and takes its scripted results from
 * there, so the factory must outlive both its engines and the callback from AsFactory, which holds
 * it unretained.
 */
#include "components/sync/test/fake_sync_engine.h"

namespace syncer {

FakeSyncEngine::FakeSyncEngine(FakeSyncEngineFactory* factory)
    : factory_(factory) {
  factory_->engine_ = this;
  ++factory_->engines_made_;
}

FakeSyncEngine::~FakeSyncEngine() {
  // If a second engine is made before the first is destroyed, the factory already points to the
  // second, and the first must not clear that.
  if (factory_->engine_ == this) {
    factory_->engine_ = nullptr;
  }
}

void FakeSyncEngine::Initialize(SyncEngineHost* host,
                                const CoreAccountInfo& account,
                                const std::string& cache_guid) {
  host_ = host;
  account_ = account;
  cache_guid_ = cache_guid;
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<FakeSyncEngine> engine) {
                       // Posting keeps the host from being called back inside Initialize; an
                       // engine destroyed before the task runs reports nothing.
                       if (engine) {
                         engine->host_->OnEngineInitialized(true);
                       }
                     },
                     weak_factory_.GetWeakPtr()));
}

void FakeSyncEngine::ConfigureDataTypes(DataTypeSet types,
                                        base::OnceClosure ready) {
  configured_types_ = types;
  ready_ = std::move(ready);
  // While held, the closure stays in ready_ until the test calls FinishConfiguration, which moves
  // it out and so runs it only once.
  if (!factory_->hold_configuration_) {
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&FakeSyncEngine::FinishConfiguration,
                                  weak_factory_.GetWeakPtr()));
  }
}

void FakeSyncEngine::PermanentlyDeleteAccount(DeleteAccountCallback callback) {
  factory_->delete_account_requests_.push_back(base::TimeTicks::Now());
  SyncProtocolError result;
  result.error_type = SYNC_SUCCESS;
  // Results are used up in order: with one failure scripted, the first request gets it and the
  // second gets SYNC_SUCCESS.
  if (!factory_->delete_account_results_.empty()) {
    result = factory_->delete_account_results_.front();
    factory_->delete_account_results_.pop_front();
  }
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(
                     [](base::WeakPtr<FakeSyncEngine> engine,
                        DeleteAccountCallback callback,
                        SyncProtocolError result) {
                       // The result was fixed when the request was made; if the engine is gone by
                       // now, the callback is dropped without running.
                       if (engine) {
                         std::move(callback).Run(result);
                       }
                     },
                     weak_factory_.GetWeakPtr(), std::move(callback), result));
}

SyncEngineFactory FakeSyncEngineFactory::AsFactory() {
  return base::BindRepeating(
      [](FakeSyncEngineFactory* factory) -> std::unique_ptr<SyncEngine> {
        return std::make_unique<FakeSyncEngine>(factory);
      },
      base::Unretained(this));
}

}  // namespace syncer
