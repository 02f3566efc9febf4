/*
 * Gives each posted task a cancel flag that the map, the wrapped task and the wrapped reply all
 * share. Cancelling sets the flag and forgets the id; the wrappers read the flag just before
 * running their closure. The map is used on the tracker's sequence alone, while the flag is atomic
 * because the task reads it on its runner.
 */
#include "base/task/cancelable_task_tracker.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"

namespace base {

CancelableTaskTracker::CancelableTaskTracker() = default;

CancelableTaskTracker::~CancelableTaskTracker() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  TryCancelAll();
}

CancelableTaskTracker::TaskId CancelableTaskTracker::PostTask(
    TaskRunner* runner,
    const Location& from_here,
    OnceClosure task) {
  return PostTaskAndReply(runner, from_here, std::move(task), DoNothing());
}

CancelableTaskTracker::TaskId CancelableTaskTracker::PostTaskAndReply(
    TaskRunner* runner,
    const Location& from_here,
    OnceClosure task,
    OnceClosure reply) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  CHECK(runner);
  const TaskId id = next_id_++;
  auto flag = MakeRefCounted<Flag>();
  auto run_task = [](scoped_refptr<Flag> flag, OnceClosure task) {
    if (!flag->IsCanceled()) {
      std::move(task).Run();
    }
  };
  // Not a member binding: the reply must see the flag even when the tracker
  // is gone (it is cancelled then).
  auto run_reply = [](WeakPtr<CancelableTaskTracker> tracker, TaskId id,
                      scoped_refptr<Flag> flag, OnceClosure reply) {
    if (!flag->IsCanceled()) {
      std::move(reply).Run();
    }
    // Null once the tracker is destroyed. After a TryCancel() the id is already gone and Untrack()
    // erases nothing.
    if (tracker) {
      tracker->Untrack(id);
    }
  };
  // Tracked before posting, so the entry exists however soon the task runs; a refused post takes
  // it out again.
  flags_.emplace(id, flag);
  bool posted = runner->PostTaskAndReply(
      from_here, BindOnce(run_task, flag, std::move(task)),
      BindOnce(run_reply, weak_factory_.GetWeakPtr(), id, flag,
               std::move(reply)));
  if (!posted) {
    flags_.erase(id);
    return kBadTaskId;
  }
  return id;
}

void CancelableTaskTracker::TryCancel(TaskId id) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  auto it = flags_.find(id);
  if (it != flags_.end()) {
    it->second->Cancel();
    flags_.erase(it);
  }
}

void CancelableTaskTracker::TryCancelAll() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  // The flags must be set before the map is cleared: clearing drops just the tracker's references,
  // and the posted closures still hold theirs.
  for (auto& [id, flag] : flags_) {
    flag->Cancel();
  }
  flags_.clear();
}

bool CancelableTaskTracker::HasTrackedTasks() const {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  return !flags_.empty();
}

void CancelableTaskTracker::Untrack(TaskId id) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  flags_.erase(id);
}

}  // namespace base
