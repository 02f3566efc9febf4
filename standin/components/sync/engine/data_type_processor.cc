/*
 * Turns calls between a data type's worker and its processor into tasks on the other side's
 * sequence. Each proxy holds a weak pointer to its target and the runner to post to, so it may
 * outlive the target. Arguments travel inside the bound task.
 */
#include "components/sync/engine/data_type_processor.h"

#include <utility>

#include "base/functional/bind.h"

namespace syncer {

DataTypeProcessorProxy::DataTypeProcessorProxy(
    base::WeakPtr<DataTypeProcessor> processor,
    scoped_refptr<base::SequencedTaskRunner> runner)
    : processor_(std::move(processor)), runner_(std::move(runner)) {}

DataTypeProcessorProxy::~DataTypeProcessorProxy() = default;

void DataTypeProcessorProxy::ConnectSync(
    std::unique_ptr<CommitQueue> commit_queue) {
  // Ownership of the queue moves into the task; if the processor is gone when the task's turn
  // comes, the queue is destroyed with the task.
  runner_->PostTask(FROM_HERE, base::BindOnce(&DataTypeProcessor::ConnectSync,
                                              processor_,
                                              std::move(commit_queue)));
}

void DataTypeProcessorProxy::OnCommitCompleted(
    const sync_pb::DataTypeState& state,
    CommitResponseDataList committed,
    FailedCommitResponseDataList failed) {
  // The task gets its own copy of `state`, as the caller's reference may no longer be valid when
  // it runs; the lists are moved to avoid copying them again.
  runner_->PostTask(
      FROM_HERE,
      base::BindOnce(&DataTypeProcessor::OnCommitCompleted, processor_, state,
                     std::move(committed), std::move(failed)));
}

void DataTypeProcessorProxy::OnUpdateReceived(
    const sync_pb::DataTypeState& state,
    UpdateResponseDataList updates) {
  runner_->PostTask(FROM_HERE,
                    base::BindOnce(&DataTypeProcessor::OnUpdateReceived,
                                   processor_, state, std::move(updates)));
}

CommitQueueProxy::CommitQueueProxy(
    base::WeakPtr<CommitQueue> worker,
    scoped_refptr<base::SequencedTaskRunner> sync_runner)
    : worker_(std::move(worker)), sync_runner_(std::move(sync_runner)) {}

CommitQueueProxy::~CommitQueueProxy() = default;

void CommitQueueProxy::EnqueueForCommit(CommitRequestDataList changes) {
  // The weak pointer is only passed along here; it is checked when the task runs on the sync
  // sequence.
  sync_runner_->PostTask(FROM_HERE,
                         base::BindOnce(&CommitQueue::EnqueueForCommit,
                                        worker_, std::move(changes)));
}

}  // namespace syncer
