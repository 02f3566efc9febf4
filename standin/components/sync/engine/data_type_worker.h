// The sync side of one data type: it keeps the type's progress marker,
// holds the local changes that wait for a commit, hands the server's commit
// answers and updates to the type's processor. An embedder may make its own
// subclass through the registry's worker factory.
//
//   DataTypeWorker worker(DEVICE_INFO, state, std::move(processor_proxy),
//                         nudge);
//   worker.EnqueueForCommit(changes);   // nudges a sync cycle
//
// Threading: the sync sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_WORKER_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_WORKER_H_

#include <map>
#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "components/sync/base/data_type.h"
#include "components/sync/engine/data_type_processor.h"

namespace syncer {

class DataTypeWorker : public CommitQueue {
 public:
  // `nudge` asks for a sync cycle soon.
  DataTypeWorker(DataType type,
                 const sync_pb::DataTypeState& initial_state,
                 std::unique_ptr<DataTypeProcessor> processor,
                 base::RepeatingClosure nudge);
  DataTypeWorker(const DataTypeWorker&) = delete;
  DataTypeWorker& operator=(const DataTypeWorker&) = delete;
  ~DataTypeWorker() override;

  DataType type() const { return type_; }
  const sync_pb::DataTypeState& data_type_state() const { return state_; }

  // CommitQueue:
  void EnqueueForCommit(CommitRequestDataList changes) override;

  bool HasLocalChanges() const { return !pending_.empty(); }
  // What the next commit sends, in the order of the client tags.
  CommitRequestDataList GetLocalChanges() const;

  // The server's answer to the last commit: what it took stops waiting,
  // what it refused waits for the next cycle.
  virtual void OnCommitResponse(CommitResponseDataList committed,
                                FailedCommitResponseDataList failed);
  // Updates of this type and its new progress marker.
  void ProcessGetUpdatesResponse(
      const sync_pb::DataTypeProgressMarker& progress_marker,
      UpdateResponseDataList updates);

  base::WeakPtr<CommitQueue> AsWeakCommitQueue() {
    return weak_ptr_factory_.GetWeakPtr();
  }

 protected:
  sync_pb::DataTypeState* mutable_data_type_state() { return &state_; }

 private:
  const DataType type_;
  sync_pb::DataTypeState state_;
  const std::unique_ptr<DataTypeProcessor> processor_;
  const base::RepeatingClosure nudge_;
  // By client tag hash.
  std::map<std::string, CommitRequestData> pending_;
  base::WeakPtrFactory<DataTypeWorker> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_WORKER_H_
