// The two sides of a data type across the sync and model sequences: the
// processor (model sequence) hears of commits and updates from its worker,
// and the commit queue (the worker, sync sequence) takes local changes.
// Each side reaches the other only through a proxy that posts.
//
//   processor->ConnectSync(std::make_unique<CommitQueueProxy>(...));
//   commit_queue->EnqueueForCommit(changes);   // later OnCommitCompleted
//
// Threading: a processor on its model sequence, a commit queue on the sync
// sequence.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_PROCESSOR_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_PROCESSOR_H_

#include <memory>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/sync/engine/commit_and_get_updates_types.h"
#include "components/sync/protocol/sync.pb.h"

namespace syncer {

class CommitQueue {
 public:
  virtual ~CommitQueue() = default;
  // Entities to send in the next commit; an entity already waiting is
  // replaced by its newer change.
  virtual void EnqueueForCommit(CommitRequestDataList changes) = 0;
};

class DataTypeProcessor {
 public:
  virtual ~DataTypeProcessor() = default;
  virtual void ConnectSync(std::unique_ptr<CommitQueue> commit_queue) = 0;
  virtual void OnCommitCompleted(const sync_pb::DataTypeState& state,
                                 CommitResponseDataList committed,
                                 FailedCommitResponseDataList failed) = 0;
  virtual void OnUpdateReceived(const sync_pb::DataTypeState& state,
                                UpdateResponseDataList updates) = 0;
};

// The processor as the worker sees it: every call posted to the model
// sequence, dropped once the processor is gone.
class DataTypeProcessorProxy : public DataTypeProcessor {
 public:
  DataTypeProcessorProxy(base::WeakPtr<DataTypeProcessor> processor,
                         scoped_refptr<base::SequencedTaskRunner> runner);
  ~DataTypeProcessorProxy() override;

  void ConnectSync(std::unique_ptr<CommitQueue> commit_queue) override;
  void OnCommitCompleted(const sync_pb::DataTypeState& state,
                         CommitResponseDataList committed,
                         FailedCommitResponseDataList failed) override;
  void OnUpdateReceived(const sync_pb::DataTypeState& state,
                        UpdateResponseDataList updates) override;

 private:
  const base::WeakPtr<DataTypeProcessor> processor_;
  const scoped_refptr<base::SequencedTaskRunner> runner_;
};

// The worker as the processor sees it, posted to the sync sequence.
class CommitQueueProxy : public CommitQueue {
 public:
  CommitQueueProxy(base::WeakPtr<CommitQueue> worker,
                   scoped_refptr<base::SequencedTaskRunner> sync_runner);
  ~CommitQueueProxy() override;

  void EnqueueForCommit(CommitRequestDataList changes) override;

 private:
  const base::WeakPtr<CommitQueue> worker_;
  const scoped_refptr<base::SequencedTaskRunner> sync_runner_;
};

// What a data type brings when it connects to the engine.
struct DataTypeActivationResponse {
  sync_pb::DataTypeState data_type_state;
  // A proxy: the worker calls it on the sync sequence.
  std::unique_ptr<DataTypeProcessor> type_processor;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_DATA_TYPE_PROCESSOR_H_
