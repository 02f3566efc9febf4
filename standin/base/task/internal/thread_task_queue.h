// The queue behind one thread's task loop: immediate tasks in post order and
// delayed tasks by (due time, post order). Internal to base/task and
// base/run_loop.
//
// Threading: Post() and Wake() from any thread; everything else on the
// owning thread (the one that runs the loop).

#ifndef BASE_TASK_INTERNAL_THREAD_TASK_QUEUE_H_
#define BASE_TASK_INTERNAL_THREAD_TASK_QUEUE_H_

#include <stddef.h>
#include <stdint.h>

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/ref_counted.h"
#include "base/synchronization/condition_variable.h"
#include "base/synchronization/lock.h"
#include "base/task/internal/spin_wait.h"
#include "base/thread_annotations.h"
#include "base/time/time.h"

namespace base::internal {

struct PendingTask {
  PendingTask();
  PendingTask(const Location& posted_from, OnceClosure task);
  PendingTask(PendingTask&&);
  PendingTask& operator=(PendingTask&&);
  ~PendingTask();

  Location posted_from;
  OnceClosure task;
};

class ThreadTaskQueue : public RefCountedThreadSafe<ThreadTaskQueue> {
 public:
  ThreadTaskQueue();
  ThreadTaskQueue(const ThreadTaskQueue&) = delete;
  ThreadTaskQueue& operator=(const ThreadTaskQueue&) = delete;

  // The queue of the calling thread's task executor, or null.
  static ThreadTaskQueue* GetCurrent();
  // Makes `queue` the current thread's for its scope.
  class ScopedSetCurrent {
   public:
    explicit ScopedSetCurrent(ThreadTaskQueue* queue);
    ScopedSetCurrent(const ScopedSetCurrent&) = delete;
    ScopedSetCurrent& operator=(const ScopedSetCurrent&) = delete;
    ~ScopedSetCurrent();

   private:
    ThreadTaskQueue* previous_;
  };

  // Any thread. Due `delay` after TimeTicks::Now(). False after Shutdown();
  // the task is then destroyed (outside the lock).
  bool Post(const Location& posted_from, OnceClosure task, TimeDelta delay);
  void Wake();

  // Owning thread. Moves delayed tasks due at `now` behind the immediate
  // ones, then takes the first immediate task.
  bool TakeReadyTask(TimeTicks now, PendingTask* out);
  bool HasReadyTask(TimeTicks now);
  // The earliest due time of a delayed task that may still do something;
  // null when there is none. Drops delayed tasks that are certainly
  // cancelled.
  TimeTicks NextDelayedRunTime();
  size_t PendingTaskCount();
  // Blocks until a post, a Wake(), or `max_wait` of real time (forever when
  // nullopt), after a short spin for the same.
  void Wait(std::optional<TimeDelta> max_wait);
  // Refuses further posts and destroys the pending tasks.
  void Shutdown();

  // Owning-thread settings used by the run loop. With mock time, delayed
  // tasks are never waited for in real time; `idle_handler` (when set) is
  // asked to make progress when the loop would otherwise sleep, and returns
  // whether it did. `run_timeout` bounds a RunLoop::Run() in real time.
  void set_mock_time(bool mock_time) { mock_time_ = mock_time; }
  bool mock_time() const { return mock_time_; }
  void set_idle_handler(std::function<bool()> handler) {
    idle_handler_ = std::move(handler);
  }
  const std::function<bool()>& idle_handler() const { return idle_handler_; }
  void set_run_timeout(TimeDelta timeout) { run_timeout_ = timeout; }
  TimeDelta run_timeout() const { return run_timeout_; }

 private:
  friend class RefCountedThreadSafe<ThreadTaskQueue>;
  ~ThreadTaskQueue();

  void MoveRipeDelayedTasksLocked(TimeTicks now) EXCLUSIVE_LOCKS_REQUIRED(lock_);

  Lock lock_;
  ConditionVariable cv_{&lock_};
  std::deque<PendingTask> immediate_ GUARDED_BY(lock_);
  std::map<std::pair<TimeTicks, uint64_t>, PendingTask> delayed_
      GUARDED_BY(lock_);
  uint64_t next_sequence_num_ GUARDED_BY(lock_) = 0;
  // Written under `lock_`; the spin in Wait() reads it without.
  std::atomic<bool> wake_pending_{false};
  bool shutdown_ GUARDED_BY(lock_) = false;

  SpinWaiter spinner_;  // Owning thread.
  bool mock_time_ = false;
  std::function<bool()> idle_handler_;
  TimeDelta run_timeout_ = TimeDelta::Max();
};

}  // namespace base::internal

#endif  // BASE_TASK_INTERNAL_THREAD_TASK_QUEUE_H_
