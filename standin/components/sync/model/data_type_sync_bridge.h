// A data type's model as sync sees it: it applies the server's changes with
// their metadata, names each entity's storage key and client tag, and drops
// its sync data when sync is turned off.
// Threading: the model sequence.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_SYNC_BRIDGE_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_SYNC_BRIDGE_H_

#include <memory>
#include <string>
#include <vector>

#include "components/sync/model/metadata_change_list.h"
#include "components/sync/protocol/sync.pb.h"

namespace syncer {

struct EntityChange {
  enum ChangeType { ACTION_ADD, ACTION_UPDATE, ACTION_DELETE };
  ChangeType type = ACTION_ADD;
  std::string storage_key;
  // Empty for a deletion.
  sync_pb::EntitySpecifics specifics;
};
using EntityChangeList = std::vector<EntityChange>;

// What a data type is told when sync starts for it.
struct DataTypeActivationRequest {
  std::string cache_guid;
};

class DataTypeSyncBridge {
 public:
  virtual ~DataTypeSyncBridge() = default;

  virtual std::unique_ptr<MetadataChangeList> CreateMetadataChangeList() = 0;
  // The server's changes (possibly none) with the metadata to store.
  virtual void ApplyIncrementalSyncChanges(
      std::unique_ptr<MetadataChangeList> metadata_change_list,
      EntityChangeList entity_changes) = 0;
  virtual std::string GetClientTag(
      const sync_pb::EntitySpecifics& specifics) const = 0;
  virtual std::string GetStorageKey(
      const sync_pb::EntitySpecifics& specifics) const = 0;
  virtual void OnSyncStarting(const DataTypeActivationRequest& request) = 0;
  // Sync is off for good: the metadata is gone; `delete_metadata_change_list`
  // says so to the store.
  virtual void ApplyDisableSyncChanges(
      std::unique_ptr<MetadataChangeList> delete_metadata_change_list) = 0;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_SYNC_BRIDGE_H_
