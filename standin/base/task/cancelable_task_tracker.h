// Posts tasks that its owner can cancel, and cancels all of them when the
// owner goes away.
//
//   base::CancelableTaskTracker tracker_;
//   tracker_.PostTask(runner.get(), FROM_HERE, base::BindOnce(&Load, ...));
//   tracker_.TryCancelAll();  // Tasks not yet started never run.
//
// A cancelled task that has not started does not run; one already running
// finishes. A reply runs on the tracker's sequence only if not cancelled by
// then. A task stays tracked until its reply would run there; a task its
// runner drops without running stays tracked until cancelled.
// Threading: the tracker is used on one sequence (checked); the tasks run on
// their runners.

#ifndef BASE_TASK_CANCELABLE_TASK_TRACKER_H_
#define BASE_TASK_CANCELABLE_TASK_TRACKER_H_

#include <stdint.h>

#include <atomic>
#include <map>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/ref_counted.h"
#include "base/memory/weak_ptr.h"
#include "base/sequence_checker.h"
#include "base/task/task_runner.h"

namespace base {

class CancelableTaskTracker {
 public:
  using TaskId = int64_t;
  static constexpr TaskId kBadTaskId = 0;

  CancelableTaskTracker();
  CancelableTaskTracker(const CancelableTaskTracker&) = delete;
  CancelableTaskTracker& operator=(const CancelableTaskTracker&) = delete;
  // Cancels every tracked task.
  ~CancelableTaskTracker();

  // kBadTaskId when the runner refuses the task.
  TaskId PostTask(TaskRunner* runner,
                  const Location& from_here,
                  OnceClosure task);
  // REQUIRES: the calling sequence has a current default runner.
  TaskId PostTaskAndReply(TaskRunner* runner,
                          const Location& from_here,
                          OnceClosure task,
                          OnceClosure reply);

  // Does nothing for an id no longer (or never) tracked.
  void TryCancel(TaskId id);
  void TryCancelAll();
  bool HasTrackedTasks() const;

 private:
  class Flag : public RefCountedThreadSafe<Flag> {
   public:
    void Cancel() { canceled_.store(true, std::memory_order_release); }
    bool IsCanceled() const {
      return canceled_.load(std::memory_order_acquire);
    }

   private:
    friend class RefCountedThreadSafe<Flag>;
    ~Flag() = default;
    std::atomic<bool> canceled_{false};
  };

  void Untrack(TaskId id);

  TaskId next_id_ = 1;
  std::map<TaskId, scoped_refptr<Flag>> flags_;
  SEQUENCE_CHECKER(sequence_checker_);
  WeakPtrFactory<CancelableTaskTracker> weak_factory_{this};
};

}  // namespace base

#endif  // BASE_TASK_CANCELABLE_TASK_TRACKER_H_
