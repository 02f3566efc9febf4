/*
 * Drives the current thread's task queue until a quit flag stops it. The flags live in a
 * ref-counted State shared with the quit closures, so a closure can still run after its RunLoop is
 * gone. RunTasks() prefers ready tasks, then honours an idle quit, then tries the idle handler,
 * and only then sleeps on the queue.
 */
#include "base/run_loop.h"

#include <algorithm>
#include <optional>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/internal/thread_task_queue.h"
#include "base/time/time_override.h"

namespace base {

namespace {
// 1 inside an outermost Run(), 2 or more when a task runs a loop of its own.
thread_local int t_run_depth = 0;
}  // namespace

RunLoop::State::State(scoped_refptr<internal::ThreadTaskQueue> queue)
    : queue(std::move(queue)) {}
RunLoop::State::~State() = default;

void RunLoop::State::Quit() {
  // Stored before the wake, so the woken loop finds the flag set instead of going back to sleep.
  quit_called.store(true);
  queue->Wake();
}

void RunLoop::State::QuitWhenIdle() {
  quit_when_idle_called.store(true);
  queue->Wake();
}

RunLoop::RunLoop(Type type) : type_(type) {
  internal::ThreadTaskQueue* queue = internal::ThreadTaskQueue::GetCurrent();
  CHECK(queue) << "RunLoop needs a SingleThreadTaskExecutor or a "
                  "TaskEnvironment on this thread";
  state_ = MakeRefCounted<State>(queue);
}

RunLoop::~RunLoop() {
  DCHECK(!running_);
}

void RunLoop::Run(const Location& location) {
  CHECK(!ran_) << "a RunLoop runs only once";
  CHECK_EQ(internal::ThreadTaskQueue::GetCurrent(), state_->queue.get())
      << "RunLoop::Run() on another thread than the one it was made on";
  ran_ = true;
  if (state_->quit_called.load()) {
    return;
  }
  running_ = true;
  ++t_run_depth;
  RunTasks();
  --t_run_depth;
  running_ = false;
}

void RunLoop::RunTasks() {
  internal::ThreadTaskQueue* queue = state_->queue.get();
  // Taken from the real clock, so overriding TimeTicks::Now() neither triggers nor delays the
  // timeout.
  const TimeTicks real_start = subtle::TimeTicksNowIgnoringOverride();
  const TimeDelta timeout = queue->run_timeout();
  while (!state_->quit_called.load()) {
    internal::PendingTask task;
    if (queue->TakeReadyTask(TimeTicks::Now(), &task)) {
      std::move(task.task).Run();
      // Back to the top, so a quit made by this task takes effect before another task is taken.
      continue;
    }
    if (state_->quit_when_idle_called.load()) {
      break;
    }
    // A true result means there may be new work, so the queue is checked again before sleeping.
    if (queue->idle_handler() && queue->idle_handler()()) {
      continue;
    }
    // Left empty, this puts no time limit on the wait.
    std::optional<TimeDelta> wait;
    if (!queue->mock_time()) {
      TimeTicks next = queue->NextDelayedRunTime();
      if (!next.is_null()) {
        // A task that has come due since the check above gives a negative difference, which is
        // clamped to zero.
        wait = std::max(TimeDelta(), next - TimeTicks::Now());
      }
    }
    if (!timeout.is_max()) {
      TimeDelta left =
          real_start + timeout - subtle::TimeTicksNowIgnoringOverride();
      if (!left.is_positive()) {
        LOG(FATAL) << "RunLoop::Run() timed out after " << timeout
                   << " with nothing left to run";
      }
      // The nearer limit wins: a task due in 50 ms with 20 ms of timeout left waits 20 ms.
      wait = wait ? std::min(*wait, left) : left;
    }
    queue->Wait(wait);
  }
}

void RunLoop::RunUntilIdle() {
  state_->quit_when_idle_called.store(true);
  Run();
}

void RunLoop::Quit() {
  state_->Quit();
}

void RunLoop::QuitWhenIdle() {
  state_->QuitWhenIdle();
}

RepeatingClosure RunLoop::QuitClosure() {
  return BindRepeating(&State::Quit, state_);
}

RepeatingClosure RunLoop::QuitWhenIdleClosure() {
  return BindRepeating(&State::QuitWhenIdle, state_);
}

bool RunLoop::AnyQuitCalled() const {
  return state_->quit_called.load() || state_->quit_when_idle_called.load();
}

// static
bool RunLoop::IsRunningOnCurrentThread() {
  return t_run_depth > 0;
}

// static
bool RunLoop::IsNestedOnCurrentThread() {
  return t_run_depth > 1;
}

}  // namespace base
