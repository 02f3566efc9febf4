/*
 * Local changes wait in a map keyed by client tag hash, are copied out for a commit, and leave the
 * map only when a commit response covers their sequence number. Commit answers and downloaded
 * updates both end at the processor, which gets the stored type state together with the payload.
 * Reading the changes does not empty the map, so a refused change is offered again in the next
 * cycle.
 */
#include "components/sync/engine/data_type_worker.h"

#include <utility>

namespace syncer {

DataTypeWorker::DataTypeWorker(DataType type,
                               const sync_pb::DataTypeState& initial_state,
                               std::unique_ptr<DataTypeProcessor> processor,
                               base::RepeatingClosure nudge)
    : type_(type),
      state_(initial_state),
      processor_(std::move(processor)),
      nudge_(std::move(nudge)) {
  state_.mutable_progress_marker()->set_data_type_id(type_);
}

DataTypeWorker::~DataTypeWorker() = default;

void DataTypeWorker::EnqueueForCommit(CommitRequestDataList changes) {
  for (CommitRequestData& change : changes) {
    const std::string tag = change.entity.client_tag_hash();
    // A later change with the same tag hash replaces the waiting one, so after sequence numbers 3
    // and 4 only 4 is sent.
    pending_.insert_or_assign(tag, std::move(change));
  }
  nudge_.Run();
}

CommitRequestDataList DataTypeWorker::GetLocalChanges() const {
  CommitRequestDataList changes;
  for (const auto& [tag, change] : pending_) {
    changes.push_back(change);
  }
  return changes;
}

void DataTypeWorker::OnCommitResponse(CommitResponseDataList committed,
                                      FailedCommitResponseDataList failed) {
  // A response numbered 4 removes a waiting change numbered 3 or 4 but leaves 5; a tag that no
  // longer waits is skipped.
  for (const CommitResponseData& response : committed) {
    auto it = pending_.find(response.client_tag_hash);
    // A newer change that came during the commit still waits.
    if (it != pending_.end() &&
        it->second.sequence_number <= response.sequence_number) {
      pending_.erase(it);
    }
  }
  processor_->OnCommitCompleted(state_, std::move(committed),
                                std::move(failed));
}

void DataTypeWorker::ProcessGetUpdatesResponse(
    const sync_pb::DataTypeProgressMarker& progress_marker,
    UpdateResponseDataList updates) {
  *state_.mutable_progress_marker() = progress_marker;
  // The assignment above replaced the whole marker, so the type id has to be set again.
  state_.mutable_progress_marker()->set_data_type_id(type_);
  // Set before the processor is called, so the state it receives already counts the first sync as
  // done, even when the list of updates is empty.
  state_.set_initial_sync_done(true);
  processor_->OnUpdateReceived(state_, std::move(updates));
}

}  // namespace syncer
