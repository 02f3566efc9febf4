// Changes to a data type's sync metadata, gathered and then written with a
// store's write batch.
// Threading: the model sequence.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_METADATA_CHANGE_LIST_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_METADATA_CHANGE_LIST_H_

#include <map>
#include <optional>
#include <string>

#include "components/sync/model/metadata_batch.h"
#include "components/sync/protocol/sync.pb.h"

namespace syncer {

class MetadataChangeList {
 public:
  virtual ~MetadataChangeList() = default;
  virtual void UpdateDataTypeState(const sync_pb::DataTypeState& state) = 0;
  virtual void UpdateMetadata(const std::string& storage_key,
                              const sync_pb::EntityMetadata& metadata) = 0;
  virtual void ClearMetadata(const std::string& storage_key) = 0;
};

class InMemoryMetadataChangeList : public MetadataChangeList {
 public:
  InMemoryMetadataChangeList();
  ~InMemoryMetadataChangeList() override;

  void UpdateDataTypeState(const sync_pb::DataTypeState& state) override;
  void UpdateMetadata(const std::string& storage_key,
                      const sync_pb::EntityMetadata& metadata) override;
  void ClearMetadata(const std::string& storage_key) override;

  // Applies the changes, in the order made, to `batch`.
  void ApplyTo(MetadataBatch* batch) const;
  void TakeFrom(InMemoryMetadataChangeList* other);

 private:
  std::optional<sync_pb::DataTypeState> state_;
  // A missing value clears.
  std::map<std::string, std::optional<sync_pb::EntityMetadata>> metadata_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_METADATA_CHANGE_LIST_H_
