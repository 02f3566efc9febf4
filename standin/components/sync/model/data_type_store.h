// A data type's store in the profile: its records and its sync metadata
// (each entity's metadata and the type's state), changed only through write
// batches so that data and metadata change together.
//
//   std::unique_ptr<DataTypeStore::WriteBatch> batch = store->CreateWriteBatch();
//   batch->WriteData(key, bytes);
//   batch->GetMetadataChangeList()->ClearMetadata(key);
//   store->CommitWriteBatch(std::move(batch));
//
// This one keeps everything in memory for the life of the profile.
// Threading: the model sequence.

#ifndef STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_STORE_H_
#define STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_STORE_H_

#include <map>
#include <memory>
#include <string>

#include "components/sync/model/metadata_batch.h"
#include "components/sync/model/metadata_change_list.h"

namespace syncer {

class DataTypeStore {
 public:
  using RecordMap = std::map<std::string, std::string>;

  class WriteBatch {
   public:
    WriteBatch();
    WriteBatch(const WriteBatch&) = delete;
    WriteBatch& operator=(const WriteBatch&) = delete;
    ~WriteBatch();

    void WriteData(const std::string& key, const std::string& value);
    void DeleteData(const std::string& key);
    MetadataChangeList* GetMetadataChangeList() { return &metadata_changes_; }
    // Takes the changes of `changes` into this batch.
    void TakeMetadataChangesFrom(std::unique_ptr<MetadataChangeList> changes);

   private:
    friend class DataTypeStore;
    // A missing value deletes.
    std::map<std::string, std::optional<std::string>> writes_;
    InMemoryMetadataChangeList metadata_changes_;
  };

  DataTypeStore();
  DataTypeStore(const DataTypeStore&) = delete;
  DataTypeStore& operator=(const DataTypeStore&) = delete;
  ~DataTypeStore();

  std::unique_ptr<WriteBatch> CreateWriteBatch();
  void CommitWriteBatch(std::unique_ptr<WriteBatch> batch);

  const RecordMap& ReadAllData() const { return records_; }
  std::unique_ptr<MetadataBatch> ReadAllMetadata() const;

 private:
  RecordMap records_;
  MetadataBatch metadata_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_MODEL_DATA_TYPE_STORE_H_
