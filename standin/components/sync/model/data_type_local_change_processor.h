// What a data type's model tells sync of its local changes, and asks of
// sync's view of its entities.
// Threading: the model sequence.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_LOCAL_CHANGE_PROCESSOR_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_LOCAL_CHANGE_PROCESSOR_H_

#include <memory>
#include <string>

#include "components/sync/model/data_type_controller_delegate.h"
#include "components/sync/model/metadata_batch.h"
#include "components/sync/model/metadata_change_list.h"
#include "components/sync/protocol/sync.pb.h"

namespace syncer {

class DataTypeSyncBridge;

class DataTypeLocalChangeProcessor {
 public:
  virtual ~DataTypeLocalChangeProcessor() = default;

  // The entity's new local data; its metadata change goes to
  // `metadata_change_list`.
  virtual void Put(const std::string& storage_key,
                   const sync_pb::EntitySpecifics& specifics,
                   MetadataChangeList* metadata_change_list) = 0;
  virtual void Delete(const std::string& storage_key,
                      MetadataChangeList* metadata_change_list) = 0;
  // The model has loaded; `bridge` outlives the processor's use of it.
  virtual void ModelReadyToSync(DataTypeSyncBridge* bridge,
                                std::unique_ptr<MetadataBatch> batch) = 0;
  virtual bool IsTrackingMetadata() const = 0;
  // A local change of the entity waits for the server's acknowledgement.
  virtual bool IsEntityUnsynced(const std::string& storage_key) const = 0;
  virtual DataTypeControllerDelegate* GetControllerDelegate() = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_LOCAL_CHANGE_PROCESSOR_H_
