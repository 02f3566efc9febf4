// The machinery of the thread pool: sequences, ready queues by priority,
// workers, and the delayed-task timer thread. Internal to base/task.
//
// Threading: every member is guarded by the core's one lock; tasks run
// outside it.

#ifndef BASE_TASK_THREAD_POOL_THREAD_POOL_CORE_H_
#define BASE_TASK_THREAD_POOL_THREAD_POOL_CORE_H_

#include <stddef.h>
#include <stdint.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/memory/ref_counted.h"
#include "base/sequence_token.h"
#include "base/synchronization/condition_variable.h"
#include "base/synchronization/lock.h"
#include "base/task/internal/spin_wait.h"
#include "base/task/internal/thread_task_queue.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/task_traits.h"
#include "base/thread_annotations.h"

namespace base {

class Thread;

namespace internal {

class ThreadPoolCore;

// One sequence of the pool. A parallel runner makes a fresh one per task.
class PoolSequence : public SequencedTaskRunner {
 public:
  PoolSequence(scoped_refptr<ThreadPoolCore> core,
               const TaskTraits& traits,
               bool parallel);

  bool PostDelayedTask(const Location& from_here,
                       OnceClosure task,
                       TimeDelta delay) override;
  bool RunsTasksInCurrentSequence() const override;
  bool IsStoppedForGood() const override;

  const TaskTraits& traits() const { return traits_; }
  const SequenceToken& token() const { return token_; }
  bool parallel() const { return parallel_; }

 private:
  friend class ThreadPoolCore;
  ~PoolSequence() override;

  const scoped_refptr<ThreadPoolCore> core_;
  const TaskTraits traits_;
  const SequenceToken token_;
  const bool parallel_;

  // Guarded by the core's lock.
  std::deque<PendingTask> queue_;
  bool scheduled_ = false;  // In a ready queue or running.
};

class ThreadPoolCore : public RefCountedThreadSafe<ThreadPoolCore> {
 public:
  explicit ThreadPoolCore(std::string name);

  void Start(size_t num_workers);
  bool Post(scoped_refptr<PoolSequence> sequence,
            const Location& from_here,
            OnceClosure task,
            TimeDelta delay);
  void Shutdown();
  void FlushForTesting();
  void Join();

  // Whether Join() has finished: every worker has stopped.
  bool IsJoined();
  bool IsIdle();
  TimeTicks NextDelayedRunTime();
  void ProcessRipeDelayedTasks();
  void SetMockTime(bool mock_time);
  void SetCanRun(bool can_run);
  void SetIdleCallback(std::function<void()> callback);
  scoped_refptr<SingleThreadTaskRunner> CreateDedicatedThread();

 private:
  friend class RefCountedThreadSafe<ThreadPoolCore>;
  ~ThreadPoolCore();

  struct DelayedTask {
    scoped_refptr<PoolSequence> sequence;
    PendingTask task;
  };

  void WorkerMain();
  void ServiceMain();
  // Answers whether the sequence became ready: a worker is then to be woken.
  bool EnqueueLocked(const scoped_refptr<PoolSequence>& sequence,
                     PendingTask task) EXCLUSIVE_LOCKS_REQUIRED(lock_);
  bool HasReadyLocked() const EXCLUSIVE_LOCKS_REQUIRED(lock_);
  bool IsIdleLocked() const EXCLUSIVE_LOCKS_REQUIRED(lock_);
  scoped_refptr<PoolSequence> PopReadyLocked() EXCLUSIVE_LOCKS_REQUIRED(lock_);
  // Moves the delayed tasks due at `now` into their sequences.
  void ProcessRipeLocked(TimeTicks now) EXCLUSIVE_LOCKS_REQUIRED(lock_);

  const std::string name_;
  Lock lock_;
  ConditionVariable work_cv_{&lock_};
  ConditionVariable idle_cv_{&lock_};
  ConditionVariable service_cv_{&lock_};
  // Indexed by TaskPriority.
  std::deque<scoped_refptr<PoolSequence>> ready_[3] GUARDED_BY(lock_);
  std::map<std::pair<TimeTicks, uint64_t>, DelayedTask> delayed_
      GUARDED_BY(lock_);
  uint64_t next_delayed_num_ GUARDED_BY(lock_) = 0;
  size_t running_ GUARDED_BY(lock_) = 0;
  size_t block_shutdown_tasks_ GUARDED_BY(lock_) = 0;
  bool started_ GUARDED_BY(lock_) = false;
  bool shutdown_started_ GUARDED_BY(lock_) = false;
  bool join_requested_ GUARDED_BY(lock_) = false;
  bool joined_ GUARDED_BY(lock_) = false;
  bool mock_time_ GUARDED_BY(lock_) = false;
  bool can_run_ GUARDED_BY(lock_) = true;
  // At most one idle worker spins before it sleeps; a post that would wake
  // a worker hands its work to the spinner instead, by setting
  // `spin_claimed_` (written under `lock_`, read by the spin without it).
  bool worker_spinning_ GUARDED_BY(lock_) = false;
  std::atomic<bool> spin_claimed_{false};
  // The spin's budget is the pool's, judged by how long the pool stays
  // without work, not by one worker's sleep: workers take turns, so each
  // one alone would see several gaps and keep its spin short. Used by the
  // one spinning worker without `lock_`, otherwise under it while no worker
  // spins.
  SpinWaiter spinner_;
  std::function<void()> idle_callback_ GUARDED_BY(lock_);
  std::vector<std::thread> workers_ GUARDED_BY(lock_);
  std::thread service_thread_ GUARDED_BY(lock_);
  std::vector<std::unique_ptr<Thread>> dedicated_threads_ GUARDED_BY(lock_);
};

}  // namespace internal
}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_THREAD_POOL_CORE_H_
