/*
 * Gathers changes to a data type's records and sync metadata in a write batch and puts them into
 * the in-memory store in one commit. Both halves keep one pending entry per key, with a missing
 * value standing for a deletion, so the last change of a key wins. The store's own maps change
 * only in CommitWriteBatch().
 */
#include "components/sync/model/data_type_store.h"

#include <utility>

#include "base/check.h"

namespace syncer {

InMemoryMetadataChangeList::InMemoryMetadataChangeList() = default;
InMemoryMetadataChangeList::~InMemoryMetadataChangeList() = default;

void InMemoryMetadataChangeList::UpdateDataTypeState(
    const sync_pb::DataTypeState& state) {
  state_ = state;
}

void InMemoryMetadataChangeList::UpdateMetadata(
    const std::string& storage_key,
    const sync_pb::EntityMetadata& metadata) {
  metadata_[storage_key] = metadata;
}

void InMemoryMetadataChangeList::ClearMetadata(const std::string& storage_key) {
  // The empty entry is recorded rather than dropped, so that ApplyTo() erases metadata the target
  // batch already holds.
  metadata_[storage_key] = std::nullopt;
}

void InMemoryMetadataChangeList::ApplyTo(MetadataBatch* batch) const {
  if (state_) {
    batch->data_type_state = *state_;
  }
  for (const auto& [key, metadata] : metadata_) {
    if (metadata) {
      batch->entity_metadata[key] = *metadata;
    } else {
      batch->entity_metadata.erase(key);
    }
  }
}

// Entries of `other` replace those of the same key here, clears included; without a state in
// `other`, the one here stays.
void InMemoryMetadataChangeList::TakeFrom(InMemoryMetadataChangeList* other) {
  if (other->state_) {
    state_ = std::move(other->state_);
  }
  for (auto& [key, metadata] : other->metadata_) {
    metadata_[key] = std::move(metadata);
  }
  // A moved-from optional still holds a value, so `other` has to be emptied explicitly.
  other->state_.reset();
  other->metadata_.clear();
}

DataTypeStore::WriteBatch::WriteBatch() = default;
DataTypeStore::WriteBatch::~WriteBatch() = default;

void DataTypeStore::WriteBatch::WriteData(const std::string& key,
                                          const std::string& value) {
  writes_[key] = value;
}

void DataTypeStore::WriteBatch::DeleteData(const std::string& key) {
  writes_[key] = std::nullopt;
}

void DataTypeStore::WriteBatch::TakeMetadataChangesFrom(
    std::unique_ptr<MetadataChangeList> changes) {
  // Every change list of this stand-in is an in-memory one.
  metadata_changes_.TakeFrom(
      static_cast<InMemoryMetadataChangeList*>(changes.get()));
}

DataTypeStore::DataTypeStore() = default;
DataTypeStore::~DataTypeStore() = default;

std::unique_ptr<DataTypeStore::WriteBatch> DataTypeStore::CreateWriteBatch() {
  return std::make_unique<WriteBatch>();
}

// Consumes the batch; a null one crashes. Deleting a key that has no record does nothing.
void DataTypeStore::CommitWriteBatch(std::unique_ptr<WriteBatch> batch) {
  CHECK(batch);
  for (const auto& [key, value] : batch->writes_) {
    if (value) {
      records_[key] = *value;
    } else {
      records_.erase(key);
    }
  }
  batch->metadata_changes_.ApplyTo(&metadata_);
}

// Returns a copy, which later commits do not change.
std::unique_ptr<MetadataBatch> DataTypeStore::ReadAllMetadata() const {
  return std::make_unique<MetadataBatch>(metadata_);
}

}  // namespace syncer
