// Test double of a data type's processor: it keeps its commit queue and
// records what its worker tells it; Activation() connects it through the
// platform's proxy on the current sequence.
//
//   FakeDataTypeProcessor processor;
//   registry.ConnectDataType(DEVICE_INFO, processor.Activation());
//
// Threading: the sequence that made it.

#ifndef STANDIN_COMPONENTS_SYNC_TEST_FAKE_DATA_TYPE_PROCESSOR_H_
#define STANDIN_COMPONENTS_SYNC_TEST_FAKE_DATA_TYPE_PROCESSOR_H_

#include <memory>
#include <utility>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/sync/engine/data_type_processor.h"

namespace syncer {

class FakeDataTypeProcessor : public DataTypeProcessor {
 public:
  void ConnectSync(std::unique_ptr<CommitQueue> commit_queue) override {
    commit_queue_ = std::move(commit_queue);
    Changed();
  }
  void OnCommitCompleted(const sync_pb::DataTypeState&,
                         CommitResponseDataList committed,
                         FailedCommitResponseDataList) override {
    for (auto& response : committed) {
      committed_.push_back(std::move(response));
    }
    Changed();
  }
  void OnUpdateReceived(const sync_pb::DataTypeState& state,
                        UpdateResponseDataList updates) override {
    state_ = state;
    for (auto& update : updates) {
      updates_.push_back(std::move(update));
    }
    Changed();
  }

  // Reached through a proxy that posts to this sequence.
  std::unique_ptr<DataTypeActivationResponse> Activation() {
    auto activation = std::make_unique<DataTypeActivationResponse>();
    activation->type_processor = std::make_unique<DataTypeProcessorProxy>(
        weak_ptr_factory_.GetWeakPtr(),
        base::SequencedTaskRunner::GetCurrentDefault());
    return activation;
  }

  // Runs after every call of the worker.
  void set_on_change(base::RepeatingClosure on_change) {
    on_change_ = std::move(on_change);
  }
  CommitQueue* commit_queue() { return commit_queue_.get(); }
  const CommitResponseDataList& committed() const { return committed_; }
  const UpdateResponseDataList& updates() const { return updates_; }
  const sync_pb::DataTypeState& state() const { return state_; }

 private:
  void Changed() {
    if (on_change_) {
      on_change_.Run();
    }
  }

  std::unique_ptr<CommitQueue> commit_queue_;
  CommitResponseDataList committed_;
  UpdateResponseDataList updates_;
  sync_pb::DataTypeState state_;
  base::RepeatingClosure on_change_;
  base::WeakPtrFactory<FakeDataTypeProcessor> weak_ptr_factory_{this};
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_TEST_FAKE_DATA_TYPE_PROCESSOR_H_
