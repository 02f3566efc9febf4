// What a data type's controller asks of its model's processor: start with
// the engine, stop, and count the entities.
// Threading: the model sequence.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_CONTROLLER_DELEGATE_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_CONTROLLER_DELEGATE_H_

#include <memory>

#include "base/functional/callback.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/data_type_processor.h"
#include "components/sync/model/data_type_sync_bridge.h"

namespace syncer {

struct TypeEntitiesCount {
  DataType type = UNSPECIFIED;
  int entities = 0;
  int non_tombstone_entities = 0;
};

enum class SyncStopMetadataFate { KEEP_METADATA, CLEAR_METADATA };

class DataTypeControllerDelegate {
 public:
  using StartCallback =
      base::OnceCallback<void(std::unique_ptr<DataTypeActivationResponse>)>;

  virtual ~DataTypeControllerDelegate() = default;
  // `callback` runs once the model is ready.
  virtual void OnSyncStarting(const DataTypeActivationRequest& request,
                              StartCallback callback) = 0;
  virtual void OnSyncStopping(SyncStopMetadataFate fate) = 0;
  virtual void GetTypeEntitiesCount(
      base::OnceCallback<void(const TypeEntitiesCount&)> callback) const = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_CONTROLLER_DELEGATE_H_
