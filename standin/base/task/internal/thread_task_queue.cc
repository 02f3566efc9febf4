/*
 * Holds one thread's pending tasks: a deque of those ready to run and a map of delayed ones.
 * Post() files a task and signals; the owning thread takes ripe tasks and, when it has none,
 * sleeps in Wait(). The flag wake_pending_ links the two sides, letting Wait() spin without the
 * lock and notice a wake-up sent before it blocked.
 */
#include "base/task/internal/thread_task_queue.h"

#include <chrono>
#include <vector>

#include "base/check.h"

namespace base::internal {

namespace {
thread_local ThreadTaskQueue* t_current_queue = nullptr;
}  // namespace

PendingTask::PendingTask() = default;
PendingTask::PendingTask(const Location& posted_from, OnceClosure task)
    : posted_from(posted_from), task(std::move(task)) {}
PendingTask::PendingTask(PendingTask&&) = default;
PendingTask& PendingTask::operator=(PendingTask&&) = default;
PendingTask::~PendingTask() = default;

ThreadTaskQueue::ThreadTaskQueue() = default;
ThreadTaskQueue::~ThreadTaskQueue() = default;

// static
ThreadTaskQueue* ThreadTaskQueue::GetCurrent() {
  return t_current_queue;
}

// Scopes nest, each restoring the pointer it found. No reference is held, so the queue must
// outlive the scope.
ThreadTaskQueue::ScopedSetCurrent::ScopedSetCurrent(ThreadTaskQueue* queue)
    : previous_(t_current_queue) {
  t_current_queue = queue;
}

ThreadTaskQueue::ScopedSetCurrent::~ScopedSetCurrent() {
  t_current_queue = previous_;
}

bool ThreadTaskQueue::Post(const Location& posted_from, OnceClosure task,
                           TimeDelta delay) {
  CHECK(task) << "posted a null task from " << posted_from.ToString();
  PendingTask pending(posted_from, std::move(task));
  {
    AutoLock guard(lock_);
    if (shutdown_) {
      return false;  // `pending` is destroyed after the lock is released.
    }
    // A zero or negative delay counts as immediate.
    if (delay.is_positive()) {
      TimeTicks due = TimeTicks::Now() + delay;
      // The sequence number keeps equal due times in post order and their keys distinct; emplace()
      // would otherwise drop the second task.
      delayed_.emplace(std::make_pair(due, next_sequence_num_++),
                       std::move(pending));
    } else {
      immediate_.push_back(std::move(pending));
    }
    wake_pending_ = true;
  }
  // Woken after the lock is released: a woken thread that runs at once (one
  // core) would otherwise block on the lock and switch back here.
  cv_.Signal();
  return true;
}

void ThreadTaskQueue::Wake() {
  AutoLock guard(lock_);
  wake_pending_ = true;
  cv_.Signal();
}

void ThreadTaskQueue::MoveRipeDelayedTasksLocked(TimeTicks now) {
  // With tasks due at 5, 8 and 12 ms and `now` at 8, the first two move, earliest first.
  while (!delayed_.empty() && delayed_.begin()->first.first <= now) {
    immediate_.push_back(std::move(delayed_.begin()->second));
    delayed_.erase(delayed_.begin());
  }
}

bool ThreadTaskQueue::TakeReadyTask(TimeTicks now, PendingTask* out) {
  AutoLock guard(lock_);
  MoveRipeDelayedTasksLocked(now);
  if (immediate_.empty()) {
    return false;
  }
  *out = std::move(immediate_.front());
  immediate_.pop_front();
  return true;
}

bool ThreadTaskQueue::HasReadyTask(TimeTicks now) {
  AutoLock guard(lock_);
  return !immediate_.empty() ||
         (!delayed_.empty() && delayed_.begin()->first.first <= now);
}

TimeTicks ThreadTaskQueue::NextDelayedRunTime() {
  // Declared outside the locked block so that dropped tasks are destroyed after the lock is
  // released; a destructor that posts would need it.
  std::vector<PendingTask> dropped;
  TimeTicks next;
  {
    AutoLock guard(lock_);
    // Stops at the first task that may still run, so cancelled ones behind it stay, which is why
    // PendingTaskCount() tests each delayed entry.
    while (!delayed_.empty() && !delayed_.begin()->second.task.MaybeValid()) {
      dropped.push_back(std::move(delayed_.begin()->second));
      delayed_.erase(delayed_.begin());
    }
    if (!delayed_.empty()) {
      next = delayed_.begin()->first.first;
    }
  }
  return next;
}

size_t ThreadTaskQueue::PendingTaskCount() {
  AutoLock guard(lock_);
  size_t count = immediate_.size();
  for (const auto& entry : delayed_) {
    if (entry.second.task.MaybeValid()) {
      ++count;
    }
  }
  return count;
}

void ThreadTaskQueue::Wait(std::optional<TimeDelta> max_wait) {
  const auto spin_start = std::chrono::steady_clock::now();
  // What the spin saw is checked again under the lock, as after a wake-up.
  const bool caught = spinner_.SpinUntil(wake_pending_, max_wait);
  AutoLock guard(lock_);
  // Waits once, without a loop, so it can return with nothing ready and the caller must look
  // again.
  if (!wake_pending_ && immediate_.empty()) {
    if (max_wait) {
      const TimeDelta spun = Microseconds(
          std::chrono::duration_cast<std::chrono::microseconds>(
              std::chrono::steady_clock::now() - spin_start)
              .count());
      // Time spent spinning comes out of the wait: 10 ms less 40 µs spun leaves 9,960 µs.
      cv_.TimedWait(*max_wait - spun);
    } else {
      cv_.Wait();
    }
  }
  // Cleared under the lock, so a later post sets it again and the next Wait() returns at once.
  wake_pending_ = false;
  // A spin that caught the post has already resized its budget.
  if (!caught) {
    spinner_.WaitEnded();
  }
}

void ThreadTaskQueue::Shutdown() {
  std::deque<PendingTask> immediate;
  std::map<std::pair<TimeTicks, uint64_t>, PendingTask> delayed;
  {
    AutoLock guard(lock_);
    shutdown_ = true;
    immediate.swap(immediate_);
    delayed.swap(delayed_);
  }
  // Destroyed here, outside the lock: their destructors may post.
}

}  // namespace base::internal
