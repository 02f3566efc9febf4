/*
 * Builds a test's main-thread task queue, thread pool and optional mock clock, and drives them
 * together. Mock time lives in process-wide atomics, so overridden Now() calls on any thread see
 * the same value. RunUntilIdle() drains both sides at the current time; the fast-forward methods
 * alternate it with jumps to the next due time from NextTaskTime(). A plain RunLoop::Run() gets
 * the same jumps through the idle handler, AdvanceIfIdle(). Setup installs the time overrides
 * before the executor and pool, and teardown removes them last.
 */
#include "base/test/task_environment.h"

#include <atomic>

#include "base/check.h"
#include "base/run_loop.h"
#include "base/task/single_thread_task_executor.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/time/default_clock.h"
#include "base/time/default_tick_clock.h"
#include "base/time/time_override.h"

namespace base::test {

namespace {

constexpr size_t kNumWorkers = 4;
constexpr TimeDelta kRunLoopTimeout = Seconds(60);

TaskEnvironment* g_current = nullptr;

// The mock clock, read by Time::Now() and TimeTicks::Now() from any thread.
std::atomic<int64_t> g_mock_ticks_us{0};
std::atomic<int64_t> g_mock_time_offset_us{0};  // time - ticks

TimeTicks MockTicksNow() {
  return TimeTicks::FromInternalValue(g_mock_ticks_us.load());
}

Time MockTimeNow() {
  // Storing wall time as an offset from ticks lets one store move both clocks. With ticks at
  // 5,000,000 and an offset of 1,000,000, the time is 6,000,000; adding 2,000,000 to the ticks
  // makes it 8,000,000.
  return Time::FromInternalValue(g_mock_ticks_us.load() +
                                 g_mock_time_offset_us.load());
}

}  // namespace

class TaskEnvironment::MockClocks : public Clock, public TickClock {
 public:
  Time Now() const override { return MockTimeNow(); }
  TimeTicks NowTicks() const override { return MockTicksNow(); }
};

TaskEnvironment::TaskEnvironment(const Config& config)
    : mock_time_(config.time_source == TimeSource::MOCK_TIME),
      queued_(config.execution_mode == ThreadPoolExecutionMode::QUEUED) {
  CHECK(!g_current) << "only one TaskEnvironment at a time";
  g_current = this;
  if (mock_time_) {
    TimeTicks ticks = subtle::TimeTicksNowIgnoringOverride();
    Time time = subtle::TimeNowIgnoringOverride();
    // Both atomics are seeded before the overrides go in, since Now() reads them from then on.
    g_mock_ticks_us.store(ticks.ToInternalValue());
    g_mock_time_offset_us.store(time.ToInternalValue() -
                                ticks.ToInternalValue());
    mock_clocks_ = std::make_unique<MockClocks>();
    time_overrides_ = std::make_unique<subtle::ScopedTimeClockOverrides>(
        &MockTimeNow, &MockTicksNow);
  }

  executor_ = std::make_unique<SingleThreadTaskExecutor>(
      config.main_thread_type == MainThreadType::IO ? MessagePumpType::IO
      : config.main_thread_type == MainThreadType::UI
          ? MessagePumpType::UI
          : MessagePumpType::DEFAULT);
  internal::ThreadTaskQueue* queue = executor_->queue();
  queue->set_mock_time(mock_time_);
  queue->set_run_timeout(kRunLoopTimeout);
  if (mock_time_) {
    queue->set_idle_handler([this] { return AdvanceIfIdle(); });
  }

  if (config.threading_mode != ThreadingMode::MAIN_THREAD_ONLY) {
    CHECK(!ThreadPoolInstance::Get())
        << "a ThreadPoolInstance already exists; a TaskEnvironment makes its "
           "own";
    auto pool = std::make_unique<ThreadPoolInstance>("TaskEnvironment");
    pool->SetMockTimeForTesting(mock_time_);
    if (mock_time_) {
      // Only AdvanceIfIdle() waits for the pool to go idle; with real time
      // the wake would cost the main thread a pointless round.
      scoped_refptr<internal::ThreadTaskQueue> main_queue(queue);
      pool->SetIdleCallbackForTesting([main_queue] { main_queue->Wake(); });
    }
    if (queued_) {
      // Held before Start(), so no worker can pick up a task ahead of the first RunUntilIdle().
      pool->SetCanRunForTesting(false);
    }
    pool->Start(ThreadPoolInstance::InitParams(kNumWorkers));
    ThreadPoolInstance::Set(std::move(pool));
    owns_thread_pool_ = true;
  }
}

TaskEnvironment::~TaskEnvironment() {
  CHECK_EQ(g_current, this);
  run_until_quit_loop_.reset();
  if (owns_thread_pool_) {
    ThreadPoolInstance* pool = ThreadPoolInstance::Get();
    // A QUEUED pool is normally held, so it is released here to let the flush run its tasks.
    pool->SetCanRunForTesting(true);
    // Without the flush, DeleteSoon()/ReleaseSoon() tasks still queued could
    // be skipped by Shutdown() and leak what they own.
    pool->FlushForTesting();
    pool->Shutdown();
    pool->JoinForTesting();
    ThreadPoolInstance::Set(nullptr);
  }
  // Tasks destroyed along with the executor still see mock time, because the overrides go
  // afterwards.
  executor_.reset();
  time_overrides_.reset();
  g_current = nullptr;
}

scoped_refptr<SingleThreadTaskRunner>
TaskEnvironment::GetMainThreadTaskRunner() {
  return executor_->task_runner();
}

void TaskEnvironment::RunUntilIdle() {
  ThreadPoolInstance* pool = owns_thread_pool_ ? ThreadPoolInstance::Get()
                                               : nullptr;
  if (pool && queued_) {
    pool->SetCanRunForTesting(true);
  }
  internal::ThreadTaskQueue* queue = executor_->queue();
  // Main-thread and pool tasks can post to each other, so draining one side may refill the other.
  // The loop ends only when a pass leaves both without ready work.
  while (true) {
    if (pool && mock_time_) {
      pool->ProcessRipeDelayedTasksForTesting();
    }
    RunLoop().RunUntilIdle();
    if (pool) {
      pool->FlushForTesting();
    }
    if (!queue->HasReadyTask(TimeTicks::Now()) &&
        (!pool || pool->IsIdleForTesting())) {
      break;
    }
  }
  if (pool && queued_) {
    pool->SetCanRunForTesting(false);
  }
}

TimeTicks TaskEnvironment::NextTaskTime() const {
  TimeTicks next = executor_->queue()->NextDelayedRunTime();
  if (owns_thread_pool_) {
    TimeTicks pool_next =
        ThreadPoolInstance::Get()->NextDelayedRunTimeForTesting();
    // A null time means no delayed task and must not win as the earliest. Main null and pool 30 s
    // gives 30 s; main 10 s and pool 30 s gives 10 s.
    if (!pool_next.is_null() && (next.is_null() || pool_next < next)) {
      next = pool_next;
    }
  }
  return next;
}

void TaskEnvironment::SetMockNow(TimeTicks now) {
  // The clock never moves back here: after AdvanceClock() a task's due time may already lie in the
  // past.
  if (now.ToInternalValue() > g_mock_ticks_us.load()) {
    g_mock_ticks_us.store(now.ToInternalValue());
  }
  if (owns_thread_pool_) {
    ThreadPoolInstance::Get()->ProcessRipeDelayedTasksForTesting();
  }
}

void TaskEnvironment::FastForwardBy(TimeDelta delta) {
  CHECK(mock_time_) << "FastForwardBy needs TimeSource::MOCK_TIME";
  CHECK(!delta.is_negative());
  // Fixed before any task runs. With a delta of 30 s and a task that reposts itself every 10 s,
  // the loop below stops at 10, 20 and 30 s.
  const TimeTicks target = NowTicks() + delta;
  RunUntilIdle();
  while (true) {
    TimeTicks next = NextTaskTime();
    if (next.is_null() || next > target) {
      break;
    }
    SetMockNow(next);
    RunUntilIdle();
  }
  // Covers the stretch after the last due task, such as from 20 s to a target of 30 s.
  SetMockNow(target);
  RunUntilIdle();
}

void TaskEnvironment::FastForwardUntilNoTasksRemain() {
  CHECK(mock_time_) << "FastForwardUntilNoTasksRemain needs MOCK_TIME";
  RunUntilIdle();
  while (true) {
    // Asked again on each round, so delayed tasks posted by the tasks just run are included.
    TimeTicks next = NextTaskTime();
    if (next.is_null()) {
      break;
    }
    SetMockNow(next);
    RunUntilIdle();
  }
}

void TaskEnvironment::AdvanceClock(TimeDelta delta) {
  CHECK(mock_time_) << "AdvanceClock needs TimeSource::MOCK_TIME";
  CHECK(!delta.is_negative());
  g_mock_ticks_us.store(g_mock_ticks_us.load() + delta.InMicroseconds());
}

bool TaskEnvironment::AdvanceIfIdle() {
  // A running pool task may still post earlier work, so time must not jump past it.
  if (owns_thread_pool_ && !ThreadPoolInstance::Get()->IsIdleForTesting()) {
    return false;  // The pool wakes the main loop when it goes idle.
  }
  TimeTicks next = NextTaskTime();
  if (next.is_null()) {
    return false;
  }
  // Also has the pool process its delayed tasks that are now due.
  SetMockNow(next);
  return true;
}

const TickClock* TaskEnvironment::GetMockTickClock() const {
  if (mock_clocks_) {
    return mock_clocks_.get();
  }
  return DefaultTickClock::GetInstance();
}

const Clock* TaskEnvironment::GetMockClock() const {
  if (mock_clocks_) {
    return mock_clocks_.get();
  }
  return DefaultClock::GetInstance();
}

TimeTicks TaskEnvironment::NowTicks() const {
  return TimeTicks::Now();
}

size_t TaskEnvironment::GetPendingMainThreadTaskCount() const {
  return executor_->queue()->PendingTaskCount();
}

TimeDelta TaskEnvironment::NextMainThreadPendingTaskDelay() const {
  internal::ThreadTaskQueue* queue = executor_->queue();
  if (queue->HasReadyTask(TimeTicks::Now())) {
    return TimeDelta();
  }
  TimeTicks next = queue->NextDelayedRunTime();
  return next.is_null() ? TimeDelta::Max() : next - TimeTicks::Now();
}

bool TaskEnvironment::MainThreadIsIdle() const {
  return !executor_->queue()->HasReadyTask(TimeTicks::Now());
}

RepeatingClosure TaskEnvironment::QuitClosure() {
  // Created on demand by whichever is called first, so a closure taken before RunUntilQuit() ends
  // that same loop.
  if (!run_until_quit_loop_) {
    run_until_quit_loop_ = std::make_unique<RunLoop>();
  }
  return run_until_quit_loop_->QuitClosure();
}

void TaskEnvironment::RunUntilQuit() {
  if (!run_until_quit_loop_) {
    run_until_quit_loop_ = std::make_unique<RunLoop>();
  }
  run_until_quit_loop_->Run();
  // A RunLoop can run only once, so the next QuitClosure() or RunUntilQuit() must make a new one.
  run_until_quit_loop_.reset();
}

}  // namespace base::test
