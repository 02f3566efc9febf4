/*
 * Keeps the sync metadata of one data type and mediates between its model bridge and the engine. A
 * local change raises the entity's sequence number and waits in pending_ until a commit of that
 * number is acknowledged. Connecting needs both ModelReadyToSync() and OnSyncStarting(), in either
 * order; ConnectSync() then supplies the queue for commits. Server answers name entities by client
 * tag hash, while entities_ and pending_ use the storage key, so StorageKeyOfHash() translates
 * between them.
 */
#include "components/sync/model/client_tag_based_data_type_processor.h"

#include <utility>

#include "base/check.h"
#include "base/strings/string_number_conversions.h"
#include "base/task/sequenced_task_runner.h"
#include "components/sync/model/data_type_sync_bridge.h"

namespace syncer {

namespace {

// The deletion of an entity still names its type through an empty field.
sync_pb::EntitySpecifics EmptySpecificsOf(DataType type) {
  sync_pb::EntitySpecifics specifics;
  if (type == DEVICE_INFO) {
    specifics.mutable_device_info();
  } else if (type == BOOKMARKS) {
    specifics.mutable_bookmark();
  }
  return specifics;
}

}  // namespace

ClientTagBasedDataTypeProcessor::ClientTagBasedDataTypeProcessor(DataType type)
    : type_(type) {}

ClientTagBasedDataTypeProcessor::~ClientTagBasedDataTypeProcessor() = default;

// static
std::string ClientTagBasedDataTypeProcessor::ClientTagHash(
    DataType type,
    const std::string& client_tag) {
  // Prefixing the type keeps equal tags of different types apart: type number 3 and tag "a" give
  // "3:a".
  return base::NumberToString(static_cast<int>(type)) + ":" + client_tag;
}

void ClientTagBasedDataTypeProcessor::Put(
    const std::string& storage_key,
    const sync_pb::EntitySpecifics& specifics,
    MetadataChangeList* metadata_change_list) {
  CHECK(bridge_) << "Put() before the model was ready";
  sync_pb::EntityMetadata& metadata = entities_[storage_key];
  // Set at the first Put() and then kept, so later edits of the specifics cannot change the
  // identity the server knows.
  if (!metadata.has_client_tag_hash()) {
    metadata.set_client_tag_hash(
        ClientTagHash(type_, bridge_->GetClientTag(specifics)));
  }
  // Revives an entity whose deletion has not been acknowledged yet.
  metadata.set_is_deleted(false);
  QueueLocalChange(storage_key, specifics, metadata_change_list);
}

void ClientTagBasedDataTypeProcessor::Delete(
    const std::string& storage_key,
    MetadataChangeList* metadata_change_list) {
  auto it = entities_.find(storage_key);
  if (it == entities_.end()) {
    return;  // Never synced: nothing to tell the server.
  }
  // The record stays as a tombstone, because the commit still needs its hash and version.
  // OnCommitCompleted() removes it once the server has accepted the deletion.
  it->second.set_is_deleted(true);
  QueueLocalChange(storage_key, EmptySpecificsOf(type_), metadata_change_list);
}

// Holds one request per storage key: a newer change replaces the one still waiting, so only the
// latest state is sent. The metadata goes into the caller's change list, to be stored along with
// the caller's own data.
void ClientTagBasedDataTypeProcessor::QueueLocalChange(
    const std::string& storage_key,
    const sync_pb::EntitySpecifics& specifics,
    MetadataChangeList* metadata_change_list) {
  sync_pb::EntityMetadata& metadata = entities_[storage_key];
  metadata.set_sequence_number(metadata.sequence_number() + 1);
  metadata_change_list->UpdateMetadata(storage_key, metadata);

  CommitRequestData& request = pending_[storage_key];
  request.entity.Clear();
  request.entity.set_client_tag_hash(metadata.client_tag_hash());
  request.entity.set_version(metadata.server_version());
  request.entity.set_deleted(metadata.is_deleted());
  *request.entity.mutable_specifics() = specifics;
  request.sequence_number = metadata.sequence_number();
  // Without a queue the request just waits in pending_ for ConnectSync().
  if (commit_queue_) {
    commit_queue_->EnqueueForCommit({request});
  }
}

void ClientTagBasedDataTypeProcessor::ModelReadyToSync(
    DataTypeSyncBridge* bridge,
    std::unique_ptr<MetadataBatch> batch) {
  // All of this must be in place before ConnectIfReady(), which calls the bridge and copies the
  // state into the activation.
  bridge_ = bridge;
  model_ready_ = true;
  data_type_state_ = batch->data_type_state;
  entities_ = std::move(batch->entity_metadata);
  ConnectIfReady();
}

bool ClientTagBasedDataTypeProcessor::IsTrackingMetadata() const {
  return model_ready_;
}

// True while the server has not acknowledged the latest local change, for example at sequence
// number 3 with 2 acknowledged. An unknown key counts as synced.
bool ClientTagBasedDataTypeProcessor::IsEntityUnsynced(
    const std::string& storage_key) const {
  auto it = entities_.find(storage_key);
  return it != entities_.end() &&
         it->second.sequence_number() > it->second.acked_sequence_number();
}

DataTypeControllerDelegate*
ClientTagBasedDataTypeProcessor::GetControllerDelegate() {
  return this;
}

void ClientTagBasedDataTypeProcessor::OnSyncStarting(
    const DataTypeActivationRequest& request,
    StartCallback callback) {
  activation_request_ = request;
  start_callback_ = std::move(callback);
  ConnectIfReady();
}

// Called from both sides; whichever comes second completes the connection. Running the callback
// empties it, so a further call does nothing until OnSyncStarting() sets a new one.
void ClientTagBasedDataTypeProcessor::ConnectIfReady() {
  if (!model_ready_ || !start_callback_) {
    return;
  }
  // The request is set and reset together with the callback, so the check above covers it as well.
  bridge_->OnSyncStarting(*activation_request_);
  activation_request_.reset();
  auto activation = std::make_unique<DataTypeActivationResponse>();
  activation->data_type_state = data_type_state_;
  // The proxy holds a weak pointer, which is how OnSyncStopping() cuts off calls from an engine
  // that has stopped.
  activation->type_processor = std::make_unique<DataTypeProcessorProxy>(
      weak_ptr_factory_.GetWeakPtr(),
      base::SequencedTaskRunner::GetCurrentDefault());
  std::move(start_callback_).Run(std::move(activation));
}

void ClientTagBasedDataTypeProcessor::OnSyncStopping(
    SyncStopMetadataFate fate) {
  commit_queue_.reset();
  start_callback_.Reset();
  activation_request_.reset();
  // Answers of the worker in flight belong to the engine that stopped.
  weak_ptr_factory_.InvalidateWeakPtrs();
  // With the metadata kept, pending_ survives too, and the next ConnectSync() sends it again.
  if (fate == SyncStopMetadataFate::KEEP_METADATA || !bridge_) {
    return;
  }
  entities_.clear();
  pending_.clear();
  data_type_state_.Clear();
  std::unique_ptr<MetadataChangeList> changes =
      bridge_->CreateMetadataChangeList();
  // Passes the state just cleared, so that the bridge replaces the old progress marker.
  changes->UpdateDataTypeState(data_type_state_);
  bridge_->ApplyDisableSyncChanges(std::move(changes));
}

// Tombstones count as entities but not as non-tombstones: five records with two deletions waiting
// add 5 and 3. The callback runs within this call.
void ClientTagBasedDataTypeProcessor::GetTypeEntitiesCount(
    base::OnceCallback<void(const TypeEntitiesCount&)> callback) const {
  TypeEntitiesCount count;
  count.type = type_;
  for (const auto& [key, metadata] : entities_) {
    ++count.entities;
    if (!metadata.is_deleted()) {
      ++count.non_tombstone_entities;
    }
  }
  std::move(callback).Run(count);
}

void ClientTagBasedDataTypeProcessor::ConnectSync(
    std::unique_ptr<CommitQueue> commit_queue) {
  commit_queue_ = std::move(commit_queue);
  CommitRequestDataList changes;
  // Covers changes made while there was no queue and those an earlier queue never got
  // acknowledged.
  for (const auto& [key, request] : pending_) {
    changes.push_back(request);
  }
  if (!changes.empty()) {
    commit_queue_->EnqueueForCommit(std::move(changes));
  }
}

// Scans all entities, so each lookup costs time in proportion to their number.
std::optional<std::string> ClientTagBasedDataTypeProcessor::StorageKeyOfHash(
    const std::string& hash) const {
  for (const auto& [key, metadata] : entities_) {
    if (metadata.client_tag_hash() == hash) {
      return key;
    }
  }
  return std::nullopt;
}

// Only accepted entries are processed here; the requests of failed ones stay in pending_.
void ClientTagBasedDataTypeProcessor::OnCommitCompleted(
    const sync_pb::DataTypeState& state,
    CommitResponseDataList committed,
    FailedCommitResponseDataList failed) {
  if (!bridge_) {
    return;
  }
  std::unique_ptr<MetadataChangeList> changes =
      bridge_->CreateMetadataChangeList();
  for (const CommitResponseData& response : committed) {
    const std::optional<std::string> key =
        StorageKeyOfHash(response.client_tag_hash);
    if (!key) {
      continue;
    }
    sync_pb::EntityMetadata& metadata = entities_[*key];
    metadata.set_server_id(response.id);
    metadata.set_server_version(response.response_version);
    // The maximum keeps a late answer to an older commit from lowering the acknowledged number.
    metadata.set_acked_sequence_number(
        std::max(metadata.acked_sequence_number(), response.sequence_number));
    // If number 1 was sent and the entity was then edited to 2, the answer for 1 leaves the newer
    // request pending. Only the answer for 2 clears it.
    const bool synced =
        metadata.acked_sequence_number() >= metadata.sequence_number();
    if (synced) {
      pending_.erase(*key);
    }
    // A tombstone may go only now; dropped earlier, the deletion could be lost before the server
    // took it.
    if (synced && metadata.is_deleted()) {
      entities_.erase(*key);
      changes->ClearMetadata(*key);
    } else {
      changes->UpdateMetadata(*key, metadata);
    }
  }
  // The entity list is empty because a commit changes metadata, not the model's data.
  bridge_->ApplyIncrementalSyncChanges(std::move(changes), {});
}

void ClientTagBasedDataTypeProcessor::OnUpdateReceived(
    const sync_pb::DataTypeState& state,
    UpdateResponseDataList updates) {
  if (!bridge_) {
    return;
  }
  // The new state goes into the same change list as the entities' metadata, so the bridge gets the
  // progress marker together with the updates it covers.
  data_type_state_ = state;
  std::unique_ptr<MetadataChangeList> changes =
      bridge_->CreateMetadataChangeList();
  changes->UpdateDataTypeState(data_type_state_);
  EntityChangeList entity_changes;
  for (sync_pb::SyncEntity& update : updates) {
    std::optional<std::string> key =
        StorageKeyOfHash(update.client_tag_hash());
    if (!key && update.deleted()) {
      continue;  // Unknown here and gone there.
    }
    if (!key) {
      // First sight of this entity: the bridge derives the key from the specifics, and an empty
      // key means it is skipped below.
      key = bridge_->GetStorageKey(update.specifics());
    }
    if (key->empty() || IsEntityUnsynced(*key)) {
      continue;  // Unusable, or our own change is newer.
    }
    auto existing = entities_.find(*key);
    // Must be read before entities_[*key] below creates the record, or every addition would be
    // reported as an update.
    const bool known = existing != entities_.end();
    if (update.deleted()) {
      entities_.erase(*key);
      changes->ClearMetadata(*key);
      entity_changes.push_back({EntityChange::ACTION_DELETE, *key, {}});
      continue;
    }
    // The sequence numbers are left alone, so a server update does not make the entity look
    // locally changed.
    sync_pb::EntityMetadata& metadata = entities_[*key];
    metadata.set_client_tag_hash(update.client_tag_hash());
    metadata.set_server_id(update.id_string());
    metadata.set_server_version(update.version());
    metadata.set_is_deleted(false);
    changes->UpdateMetadata(*key, metadata);
    // Moves the specifics out of the update, so this has to be its last use.
    entity_changes.push_back(
        {known ? EntityChange::ACTION_UPDATE : EntityChange::ACTION_ADD, *key,
         std::move(*update.mutable_specifics())});
  }
  bridge_->ApplyIncrementalSyncChanges(std::move(changes),
                                       std::move(entity_changes));
}

}  // namespace syncer
