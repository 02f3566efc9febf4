// The processor of a data type whose entities are named by client tags: it
// keeps each entity's metadata, sends local changes to the type's worker
// once connected, and applies the worker's commit answers and updates to
// the model. A local change waiting for its commit wins over an update of
// the same entity.
//
//   auto processor =
//       std::make_unique<ClientTagBasedDataTypeProcessor>(DEVICE_INFO);
//   processor->ModelReadyToSync(bridge, store->ReadAllMetadata());
//   processor->Put(key, specifics, batch->GetMetadataChangeList());
//
// Threading: the model sequence.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_CLIENT_TAG_BASED_DATA_TYPE_PROCESSOR_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_CLIENT_TAG_BASED_DATA_TYPE_PROCESSOR_H_

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/memory/weak_ptr.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/data_type_processor.h"
#include "components/sync/model/data_type_controller_delegate.h"
#include "components/sync/model/data_type_local_change_processor.h"

namespace syncer {

class ClientTagBasedDataTypeProcessor : public DataTypeLocalChangeProcessor,
                                        public DataTypeControllerDelegate,
                                        public DataTypeProcessor {
 public:
  explicit ClientTagBasedDataTypeProcessor(DataType type);
  ClientTagBasedDataTypeProcessor(const ClientTagBasedDataTypeProcessor&) =
      delete;
  ClientTagBasedDataTypeProcessor& operator=(
      const ClientTagBasedDataTypeProcessor&) = delete;
  ~ClientTagBasedDataTypeProcessor() override;

  // The server's name of the entity with `client_tag`.
  static std::string ClientTagHash(DataType type,
                                   const std::string& client_tag);

  // DataTypeLocalChangeProcessor:
  void Put(const std::string& storage_key,
           const sync_pb::EntitySpecifics& specifics,
           MetadataChangeList* metadata_change_list) override;
  void Delete(const std::string& storage_key,
              MetadataChangeList* metadata_change_list) override;
  void ModelReadyToSync(DataTypeSyncBridge* bridge,
                        std::unique_ptr<MetadataBatch> batch) override;
  bool IsTrackingMetadata() const override;
  bool IsEntityUnsynced(const std::string& storage_key) const override;
  DataTypeControllerDelegate* GetControllerDelegate() override;

  // DataTypeControllerDelegate:
  void OnSyncStarting(const DataTypeActivationRequest& request,
                      StartCallback callback) override;
  void OnSyncStopping(SyncStopMetadataFate fate) override;
  void GetTypeEntitiesCount(base::OnceCallback<void(const TypeEntitiesCount&)>
                                callback) const override;

  // DataTypeProcessor:
  void ConnectSync(std::unique_ptr<CommitQueue> commit_queue) override;
  void OnCommitCompleted(const sync_pb::DataTypeState& state,
                         CommitResponseDataList committed,
                         FailedCommitResponseDataList failed) override;
  void OnUpdateReceived(const sync_pb::DataTypeState& state,
                        UpdateResponseDataList updates) override;

 private:
  void ConnectIfReady();
  // Counts a local change of the entity (its metadata already says whether
  // it is deleted) and sends it once connected.
  void QueueLocalChange(const std::string& storage_key,
                        const sync_pb::EntitySpecifics& specifics,
                        MetadataChangeList* metadata_change_list);
  std::optional<std::string> StorageKeyOfHash(const std::string& hash) const;

  const DataType type_;
  DataTypeSyncBridge* bridge_ = nullptr;
  bool model_ready_ = false;
  sync_pb::DataTypeState data_type_state_;
  // By storage key; deleted entities stay until their deletion is acked.
  std::map<std::string, sync_pb::EntityMetadata> entities_;
  // The latest local change of each entity that waits for a commit.
  std::map<std::string, CommitRequestData> pending_;
  // Kept from OnSyncStarting() until the model is ready.
  std::optional<DataTypeActivationRequest> activation_request_;
  StartCallback start_callback_;
  std::unique_ptr<CommitQueue> commit_queue_;
  base::WeakPtrFactory<ClientTagBasedDataTypeProcessor> weak_ptr_factory_{
      this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_CLIENT_TAG_BASED_DATA_TYPE_PROCESSOR_H_
