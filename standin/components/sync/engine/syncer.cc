/*
 * Runs a commit and then a download for the workers of the connected types. Each step builds a
 * message with NewMessage(), sends it with Post() and hands the parts of the answer back to the
 * workers they belong to. The commit matches answers to entries by position, the download by data
 * type. Either step stops at a failed post and leaves the reason in `error`, which stays untouched
 * on success.
 */
#include "components/sync/engine/syncer.h"

#include <map>
#include <utility>
#include <vector>

#include "components/sync/engine/data_type_registry.h"
#include "components/sync/engine/syncer_proto_util.h"

namespace syncer {

namespace {

// Goes by which field is present, not by its content, so a deletion with an empty field still
// finds its type.
DataType TypeOfSpecifics(const sync_pb::EntitySpecifics& specifics) {
  if (specifics.has_device_info()) {
    return DEVICE_INFO;
  }
  if (specifics.has_bookmark()) {
    return BOOKMARKS;
  }
  return UNSPECIFIED;
}

// Sends one message and reports failure through `error`, which is built from the response rather
// than from the SyncerError. A transport failure therefore shows up as UNKNOWN_ERROR without its
// code.
bool Post(SyncCycle* cycle,
          const sync_pb::ClientToServerMessage& message,
          sync_pb::ClientToServerResponse* response,
          SyncProtocolError* error) {
  const SyncerError result = SyncerProtoUtil::PostClientToServerMessage(
      message, response, cycle, /*partial_failure_data_types=*/nullptr);
  if (result.type() == SyncerError::Type::kSuccess) {
    return true;
  }
  // A response that never came keeps its default error code: unknown.
  *error =
      SyncerProtoUtil::GetProtocolErrorFromResponse(*response, cycle->context());
  return false;
}

// Sets the share and the contents, the two fields PostClientToServerMessage() refuses to go
// without.
sync_pb::ClientToServerMessage NewMessage(
    SyncCycle* cycle,
    sync_pb::ClientToServerMessage::Contents contents) {
  sync_pb::ClientToServerMessage message;
  message.set_share(cycle->context()->account_name());
  message.set_message_contents(contents);
  SyncerProtoUtil::AddRequiredFieldsToClientToServerMessage(cycle, &message);
  return message;
}

bool Commit(SyncCycle* cycle,
            const std::vector<DataTypeWorker*>& workers,
            SyncProtocolError* error) {
  sync_pb::ClientToServerMessage message =
      NewMessage(cycle, sync_pb::ClientToServerMessage::COMMIT);
  message.mutable_commit()->set_cache_guid(cycle->context()->cache_guid());
  // Remembers which worker gave which changes, in the order their entries enter the message; the
  // answers are dealt out by that order below.
  std::vector<std::pair<DataTypeWorker*, CommitRequestDataList>> sent;
  for (DataTypeWorker* worker : workers) {
    if (!worker->HasLocalChanges()) {
      continue;
    }
    CommitRequestDataList changes = worker->GetLocalChanges();
    for (const CommitRequestData& change : changes) {
      *message.mutable_commit()->add_entries() = change.entity;
    }
    sent.emplace_back(worker, std::move(changes));
  }
  // With nothing to commit no request is made, and the cycle goes on to the download.
  if (sent.empty()) {
    return true;
  }
  sync_pb::ClientToServerResponse response;
  if (!Post(cycle, message, &response, error)) {
    return false;
  }
  const auto& answers = response.commit().entryresponse();
  // Runs on across all workers and is not reset for each one. If the first worker sent two entries
  // and the second sent one, the second worker's answer is at index 2.
  int index = 0;
  for (auto& [worker, changes] : sent) {
    CommitResponseDataList committed;
    FailedCommitResponseDataList failed;
    for (const CommitRequestData& change : changes) {
      // An entry the server left unanswered counts as failed for now.
      const sync_pb::CommitResponse::EntryResponse answer =
          index < answers.size() ? answers[index]
                                 : sync_pb::CommitResponse::EntryResponse();
      ++index;
      if (answer.response_type() == sync_pb::CommitResponse::SUCCESS) {
        // The sequence number comes from the request, not the server, so the processor can tell
        // whether the entity changed again after it was sent.
        committed.push_back({change.entity.client_tag_hash(),
                             answer.id_string(), answer.version(),
                             change.sequence_number});
      } else {
        // An answer without a response type is reported as TRANSIENT_ERROR.
        failed.push_back({change.entity.client_tag_hash(),
                          answer.has_response_type()
                              ? answer.response_type()
                              : sync_pb::CommitResponse::TRANSIENT_ERROR});
      }
    }
    worker->OnCommitResponse(std::move(committed), std::move(failed));
  }
  return true;
}

bool GetUpdates(SyncCycle* cycle,
                const std::vector<DataTypeWorker*>& workers,
                SyncProtocolError* error) {
  if (workers.empty()) {
    return true;
  }
  sync_pb::ClientToServerMessage message =
      NewMessage(cycle, sync_pb::ClientToServerMessage::GET_UPDATES);
  for (DataTypeWorker* worker : workers) {
    *message.mutable_get_updates()->add_from_progress_marker() =
        worker->data_type_state().progress_marker();
  }
  sync_pb::ClientToServerResponse response;
  if (!Post(cycle, message, &response, error)) {
    return false;
  }
  // Entities of mixed types arrive in one list and are sorted by type here, keeping the server's
  // order within a type.
  std::map<DataType, UpdateResponseDataList> updates;
  for (const sync_pb::SyncEntity& entity : response.get_updates().entries()) {
    updates[TypeOfSpecifics(entity.specifics())].push_back(entity);
  }
  std::map<int, sync_pb::DataTypeProgressMarker> markers;
  for (const auto& marker : response.get_updates().new_progress_marker()) {
    // If the server repeats a type, its last marker wins.
    markers[marker.data_type_id()] = marker;
  }
  for (DataTypeWorker* worker : workers) {
    auto marker = markers.find(worker->type());
    // Every worker is called, even with no updates. One whose type got no new marker is given its
    // old marker back, so its position does not move.
    worker->ProcessGetUpdatesResponse(
        marker != markers.end() ? marker->second
                                : worker->data_type_state().progress_marker(),
        std::move(updates[worker->type()]));
  }
  return true;
}

}  // namespace

// static
bool Syncer::SyncShare(SyncCycle* cycle, SyncProtocolError* error) {
  // Without a registry there are no workers, and the cycle succeeds without contacting the server.
  DataTypeRegistry* registry = cycle->context()->data_type_registry();
  const std::vector<DataTypeWorker*> workers =
      registry ? registry->workers() : std::vector<DataTypeWorker*>();
  // A failed commit skips the download.
  return Commit(cycle, workers, error) && GetUpdates(cycle, workers, error);
}

}  // namespace syncer
