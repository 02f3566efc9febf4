// The engine's connected data types: one worker for each, made by the
// worker factory (the platform's worker unless an embedder installs its
// own), in the order of the types.
//
//   DataTypeRegistry registry(nudge);
//   registry.ConnectDataType(DEVICE_INFO, std::move(activation));
//   for (DataTypeWorker* worker : registry.workers()) { ... }
//
// Threading: the sync sequence; the factory is installed once at start-up.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_REGISTRY_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_REGISTRY_H_

#include <map>
#include <memory>
#include <vector>

#include "base/functional/callback.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/data_type_processor.h"
#include "components/sync/engine/data_type_worker.h"

namespace syncer {

class DataTypeRegistry {
 public:
  using WorkerFactory = std::unique_ptr<DataTypeWorker> (*)(
      DataType type,
      const sync_pb::DataTypeState& initial_state,
      std::unique_ptr<DataTypeProcessor> processor,
      base::RepeatingClosure nudge);

  // `nudge` asks for a sync cycle soon.
  explicit DataTypeRegistry(base::RepeatingClosure nudge);
  DataTypeRegistry(const DataTypeRegistry&) = delete;
  DataTypeRegistry& operator=(const DataTypeRegistry&) = delete;
  ~DataTypeRegistry();

  // Null restores the platform's worker.
  static void SetWorkerFactory(WorkerFactory factory);

  // Replaces a worker of the same type; tells the processor its queue.
  void ConnectDataType(DataType type,
                       std::unique_ptr<DataTypeActivationResponse> activation);
  void DisconnectDataType(DataType type);

  std::vector<DataTypeWorker*> workers() const;
  DataTypeWorker* GetWorker(DataType type) const;

 private:
  const base::RepeatingClosure nudge_;
  std::map<DataType, std::unique_ptr<DataTypeWorker>> workers_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_REGISTRY_H_
