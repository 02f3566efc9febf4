/*
 * Owns one worker for each connected data type and joins it to its processor. Connecting builds
 * the worker from the activation response, gives the processor a proxy back to it, stores it and
 * then runs the nudge callback.
 */
#include "components/sync/engine/data_type_registry.h"

#include <utility>

#include "base/task/sequenced_task_runner.h"

namespace syncer {

namespace {

// Shared by all registries in the process; while it is null, ConnectDataType() makes a plain
// DataTypeWorker.
DataTypeRegistry::WorkerFactory g_worker_factory = nullptr;

}  // namespace

DataTypeRegistry::DataTypeRegistry(base::RepeatingClosure nudge)
    : nudge_(std::move(nudge)) {}

DataTypeRegistry::~DataTypeRegistry() = default;

// static
void DataTypeRegistry::SetWorkerFactory(WorkerFactory factory) {
  g_worker_factory = factory;
}

void DataTypeRegistry::ConnectDataType(
    DataType type,
    std::unique_ptr<DataTypeActivationResponse> activation) {
  // Taken before type_processor is moved into the worker below, because ConnectSync() is still to
  // be called on it.
  DataTypeProcessor* processor = activation->type_processor.get();
  std::unique_ptr<DataTypeWorker> worker =
      g_worker_factory
          ? g_worker_factory(type, activation->data_type_state,
                             std::move(activation->type_processor), nudge_)
          : std::make_unique<DataTypeWorker>(
                type, activation->data_type_state,
                std::move(activation->type_processor), nudge_);
  // The proxy posts to the sequence that is current here, so this has to run on the one where the
  // worker is used.
  processor->ConnectSync(std::make_unique<CommitQueueProxy>(
      worker->AsWeakCommitQueue(),
      base::SequencedTaskRunner::GetCurrentDefault()));
  // Connecting a type again destroys its earlier worker here.
  workers_[type] = std::move(worker);
  nudge_.Run();
}

void DataTypeRegistry::DisconnectDataType(DataType type) {
  // Does nothing for a type that is not connected; otherwise pointers to its worker from workers()
  // or GetWorker() become invalid.
  workers_.erase(type);
}

std::vector<DataTypeWorker*> DataTypeRegistry::workers() const {
  std::vector<DataTypeWorker*> all;
  for (const auto& [type, worker] : workers_) {
    all.push_back(worker.get());
  }
  return all;
}

DataTypeWorker* DataTypeRegistry::GetWorker(DataType type) const {
  auto it = workers_.find(type);
  return it == workers_.end() ? nullptr : it->second.get();
}

}  // namespace syncer
