/*
 * Runs posted tasks on worker threads, one task at a time for each sequence. Post() puts an
 * immediate task in its sequence's queue and the sequence in a ready queue; a worker pops the
 * sequence, runs one task with the lock released, then puts the sequence back if more tasks wait.
 * Delayed tasks sit in a time-ordered map until the timer thread, or a direct call, moves them
 * onto the same path. Shutdown() drops what may be skipped and waits for the rest; Join() stops
 * the threads and destroys whatever never ran.
 */
#include "base/task/thread_pool/thread_pool_core.h"

#include <optional>

#include "base/check.h"
#include "base/task/internal/spin_wait.h"
#include "base/threading/platform_thread.h"
#include "base/threading/scoped_blocking_call.h"
#include "base/threading/thread.h"

namespace base::internal {

namespace {

size_t PriorityIndex(TaskPriority priority) {
  return static_cast<size_t>(priority);
}

// Post() uses this to accept a task, EnqueueLocked() to count it and WorkerMain() to run it and
// uncount it. They must agree, or the count that Shutdown() waits on would not return to zero.
bool MayRunAfterShutdown(const TaskTraits& traits) {
  return traits.shutdown_behavior() == TaskShutdownBehavior::BLOCK_SHUTDOWN;
}

}  // namespace

PoolSequence::PoolSequence(scoped_refptr<ThreadPoolCore> core,
                           const TaskTraits& traits,
                           bool parallel)
    : core_(std::move(core)),
      traits_(traits),
      token_(SequenceToken::Create()),
      parallel_(parallel) {}

PoolSequence::~PoolSequence() = default;

bool PoolSequence::PostDelayedTask(const Location& from_here,
                                   OnceClosure task,
                                   TimeDelta delay) {
  if (parallel_) {
    // Every task of a parallel runner is a sequence of its own.
    return core_->Post(MakeRefCounted<PoolSequence>(core_, traits_, true),
                       from_here, std::move(task), delay);
  }
  return core_->Post(this, from_here, std::move(task), delay);
}

bool PoolSequence::IsStoppedForGood() const {
  return core_->IsJoined();
}

// Compares with the token that WorkerMain() sets around a task. Tasks of a parallel runner run
// under the tokens of their own fresh sequences, so the runner itself answers false even inside
// them.
bool PoolSequence::RunsTasksInCurrentSequence() const {
  return SequenceToken::GetForCurrentThread() == token_;
}

ThreadPoolCore::ThreadPoolCore(std::string name) : name_(std::move(name)) {}

ThreadPoolCore::~ThreadPoolCore() = default;

void ThreadPoolCore::Start(size_t num_workers) {
  AutoLock guard(lock_);
  CHECK(!started_) << "thread pool started twice";
  started_ = true;
  for (size_t i = 0; i < num_workers; ++i) {
    workers_.emplace_back([this, self = scoped_refptr<ThreadPoolCore>(this), i] {
      PlatformThread::SetName(name_ + "Worker" + std::to_string(i));
      WorkerMain();
    });
  }
  service_thread_ = std::thread([this, self = scoped_refptr<ThreadPoolCore>(this)] {
    PlatformThread::SetName(name_ + "Timer");
    ServiceMain();
  });
}

bool ThreadPoolCore::Post(scoped_refptr<PoolSequence> sequence,
                          const Location& from_here,
                          OnceClosure task,
                          TimeDelta delay) {
  CHECK(task) << "posted a null task from " << from_here.ToString();
  PendingTask pending(from_here, std::move(task));
  bool wake_worker = false;
  {
    AutoLock guard(lock_);
    // Once shutdown has started, only an immediate BLOCK_SHUTDOWN task gets in. A delayed one is
    // refused whatever its traits, because Shutdown() has already emptied `delayed_` and waits
    // only for queued or running work.
    bool refused = joined_ || join_requested_ ||
                   (shutdown_started_ &&
                    (!MayRunAfterShutdown(sequence->traits()) ||
                     delay.is_positive()));
    if (refused) {
      return false;  // The task is destroyed after the lock is released.
    }
    if (delay.is_positive()) {
      // The number breaks ties between equal due times: two tasks due at the same instant,
      // numbered 4 and 5, leave the map in that order.
      delayed_.emplace(
          std::make_pair(TimeTicks::Now() + delay, next_delayed_num_++),
          DelayedTask{std::move(sequence), std::move(pending)});
      service_cv_.Broadcast();
    } else {
      if (!worker_spinning_) {
        spinner_.WaitEnded();  // The pool's idle spell, if any, ends here.
      }
      wake_worker = EnqueueLocked(sequence, std::move(pending));
      // One claim covers one ready sequence. If a second becomes ready during the same spin,
      // `spin_claimed_` is already true and a sleeping worker is signalled instead.
      if (wake_worker && worker_spinning_ &&
          !spin_claimed_.load(std::memory_order_relaxed)) {
        // The spinning worker takes it; waking another would only contend.
        spin_claimed_.store(true, std::memory_order_release);
        wake_worker = false;
      }
    }
  }
  // Woken after the lock is released: a worker that runs at once (one core)
  // would otherwise block on the lock and switch back here.
  if (wake_worker) {
    work_cv_.Signal();
  }
  return true;
}

// Only a post to an unscheduled sequence makes it ready: three quick posts to a quiet one answer
// true, false, false and leave a single entry in `ready_`. That single entry keeps two workers
// from running the same sequence at once.
bool ThreadPoolCore::EnqueueLocked(const scoped_refptr<PoolSequence>& sequence,
                                   PendingTask task) {
  sequence->queue_.push_back(std::move(task));
  if (MayRunAfterShutdown(sequence->traits())) {
    ++block_shutdown_tasks_;
  }
  if (sequence->scheduled_) {
    return false;
  }
  sequence->scheduled_ = true;
  ready_[PriorityIndex(sequence->traits().priority())].push_back(sequence);
  return true;
}

bool ThreadPoolCore::HasReadyLocked() const {
  for (const auto& queue : ready_) {
    if (!queue.empty()) {
      return true;
    }
  }
  return false;
}

bool ThreadPoolCore::IsIdleLocked() const {
  return running_ == 0 && !HasReadyLocked();
}

scoped_refptr<PoolSequence> ThreadPoolCore::PopReadyLocked() {
  for (size_t i = std::size(ready_); i-- > 0;) {
    if (!ready_[i].empty()) {
      scoped_refptr<PoolSequence> sequence = std::move(ready_[i].front());
      ready_[i].pop_front();
      return sequence;
    }
  }
  return nullptr;
}

void ThreadPoolCore::WorkerMain() {
  AutoLock guard(lock_);
  while (true) {
    bool spun = false;
    while (!join_requested_ && !(can_run_ && HasReadyLocked())) {
      if (!spun && !worker_spinning_ && SpinWaiter::Enabled()) {
        // Once per idle spell; the loop's condition is then checked again
        // under the lock, so a claim made while the spin ended is not lost.
        spun = true;
        worker_spinning_ = true;
        spin_claimed_.store(false, std::memory_order_relaxed);
        {
          AutoUnlock unlock(lock_);
          spinner_.SpinUntil(spin_claimed_);
        }
        worker_spinning_ = false;
        continue;
      }
      work_cv_.Wait();
    }
    if (join_requested_) {
      return;
    }
    scoped_refptr<PoolSequence> sequence = PopReadyLocked();
    PendingTask task = std::move(sequence->queue_.front());
    sequence->queue_.pop_front();
    const bool block_shutdown = MayRunAfterShutdown(sequence->traits());
    const bool skip = shutdown_started_ && !block_shutdown;
    // Counted before the lock is released, so the pool does not look idle while the task runs.
    // `scheduled_` stays true as well, so posts to this sequence meanwhile only append to its
    // queue.
    ++running_;
    {
      AutoUnlock unlock(lock_);
      if (!skip) {
        internal::ScopedSetSequenceTokenForCurrentThread token_scope(
            sequence->token());
        std::optional<SequencedTaskRunner::CurrentDefaultHandle> handle;
        if (!sequence->parallel()) {
          handle.emplace(sequence);
        }
        internal::ScopedPoolTaskForBlockingCalls blocking_scope(
            sequence->traits().may_block(), task.posted_from);
        std::move(task.task).Run();
      }
      // Destroys what is left of the task, run or skipped, without the lock, because destructors
      // of bound arguments may post. It happens before `running_` drops, so a flush waits for
      // those destructors too.
      task = PendingTask();
    }
    --running_;
    if (block_shutdown) {
      --block_shutdown_tasks_;
    }
    // The sequence goes to the back, so others of its priority get a turn: on one worker, a
    // sequence with two tasks and another with one run as first, second, first.
    if (!sequence->queue_.empty()) {
      ready_[PriorityIndex(sequence->traits().priority())].push_back(sequence);
      work_cv_.Signal();
    } else {
      sequence->scheduled_ = false;
    }
    if (IsIdleLocked()) {
      idle_cv_.Broadcast();
      if (idle_callback_) {
        // Copied because SetIdleCallback() may replace the member once the lock is released for
        // the call.
        std::function<void()> callback = idle_callback_;
        AutoUnlock unlock(lock_);
        callback();
      }
    } else if (block_shutdown_tasks_ == 0) {
      // Shutdown() waits for this count alone, so it is woken even while other tasks are queued or
      // running.
      idle_cv_.Broadcast();
    }
    {
      AutoUnlock unlock(lock_);
      sequence = nullptr;
    }
  }
}

void ThreadPoolCore::ProcessRipeLocked(TimeTicks now) {
  while (!delayed_.empty() && delayed_.begin()->first.first <= now) {
    DelayedTask delayed = std::move(delayed_.begin()->second);
    delayed_.erase(delayed_.begin());
    if (EnqueueLocked(delayed.sequence, std::move(delayed.task))) {
      work_cv_.Signal();
    }
  }
}

void ThreadPoolCore::ServiceMain() {
  AutoLock guard(lock_);
  while (!join_requested_) {
    if (!mock_time_) {
      ProcessRipeLocked(TimeTicks::Now());
    }
    // There is no due time to sleep until here, so the thread waits for a broadcast from Post(),
    // SetMockTime() or Join().
    if (mock_time_ || delayed_.empty()) {
      service_cv_.Wait();
    } else {
      service_cv_.TimedWait(delayed_.begin()->first.first - TimeTicks::Now());
    }
  }
}

void ThreadPoolCore::Shutdown() {
  std::map<std::pair<TimeTicks, uint64_t>, DelayedTask> dropped;
  {
    AutoLock guard(lock_);
    if (shutdown_started_) {
      return;
    }
    shutdown_started_ = true;
    dropped.swap(delayed_);
    // Without workers nothing would lower the count, so a pool that was not started does not wait.
    if (started_) {
      work_cv_.Broadcast();
      while (block_shutdown_tasks_ > 0 && !join_requested_) {
        idle_cv_.Wait();
      }
    }
  }
}

void ThreadPoolCore::FlushForTesting() {
  AutoLock guard(lock_);
  CHECK(started_) << "flushing a thread pool that was not started";
  while (!IsIdleLocked()) {
    idle_cv_.Wait();
  }
}

// Must be called from outside the pool's own threads, since a worker would be joining itself. The
// flag is set under the lock but the joins happen without it, because workers need the lock to see
// the flag and leave.
void ThreadPoolCore::Join() {
  std::vector<std::thread> workers;
  std::thread service;
  std::vector<std::unique_ptr<Thread>> dedicated;
  std::deque<scoped_refptr<PoolSequence>> leftovers;
  std::map<std::pair<TimeTicks, uint64_t>, DelayedTask> delayed;
  {
    AutoLock guard(lock_);
    if (joined_) {
      return;
    }
    join_requested_ = true;
    spin_claimed_.store(true, std::memory_order_release);
    work_cv_.Broadcast();
    service_cv_.Broadcast();
    idle_cv_.Broadcast();
    workers.swap(workers_);
    service = std::move(service_thread_);
    dedicated.swap(dedicated_threads_);
  }
  for (std::thread& worker : workers) {
    worker.join();
  }
  if (service.joinable()) {
    service.join();
  }
  dedicated.clear();  // Stops and joins each.
  // Tasks are moved out of their sequences because one that holds a reference to its own sequence
  // would otherwise keep both alive.
  std::vector<PendingTask> unrun;
  {
    AutoLock guard(lock_);
    joined_ = true;
    for (auto& queue : ready_) {
      for (auto& sequence : queue) {
        for (PendingTask& task : sequence->queue_) {
          unrun.push_back(std::move(task));
        }
        sequence->queue_.clear();
        sequence->scheduled_ = false;
        leftovers.push_back(std::move(sequence));
      }
      queue.clear();
    }
    delayed.swap(delayed_);
    idle_callback_ = nullptr;
  }
  // Destroyed outside the lock: their destructors may post (and be refused).
}

bool ThreadPoolCore::IsJoined() {
  AutoLock guard(lock_);
  return joined_;
}

bool ThreadPoolCore::IsIdle() {
  AutoLock guard(lock_);
  return IsIdleLocked();
}

TimeTicks ThreadPoolCore::NextDelayedRunTime() {
  AutoLock guard(lock_);
  return delayed_.empty() ? TimeTicks() : delayed_.begin()->first.first;
}

void ThreadPoolCore::ProcessRipeDelayedTasks() {
  AutoLock guard(lock_);
  ProcessRipeLocked(TimeTicks::Now());
}

void ThreadPoolCore::SetMockTime(bool mock_time) {
  AutoLock guard(lock_);
  mock_time_ = mock_time;
  service_cv_.Broadcast();
}

void ThreadPoolCore::SetCanRun(bool can_run) {
  AutoLock guard(lock_);
  can_run_ = can_run;
  work_cv_.Broadcast();
}

void ThreadPoolCore::SetIdleCallback(std::function<void()> callback) {
  AutoLock guard(lock_);
  idle_callback_ = std::move(callback);
}

scoped_refptr<SingleThreadTaskRunner> ThreadPoolCore::CreateDedicatedThread() {
  auto thread = std::make_unique<Thread>(name_ + "SingleThread");
  CHECK(thread->Start());
  scoped_refptr<SingleThreadTaskRunner> runner = thread->task_runner();
  AutoLock guard(lock_);
  // Join() may already have taken the contents of `dedicated_threads_`, and would miss a thread
  // added now. It is stopped here instead, with the lock released while it ends.
  if (join_requested_ || joined_) {
    AutoUnlock unlock(lock_);
    thread.reset();
    return runner;  // Stopped: posts to it fail.
  }
  dedicated_threads_.push_back(std::move(thread));
  return runner;
}

}  // namespace base::internal
