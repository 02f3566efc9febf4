// The task set-up of a unit test: a main-thread task loop (the test body runs
// on it), a thread pool, and optionally mock time.
//
//   base::test::TaskEnvironment task_environment_{
//       base::test::TaskEnvironment::TimeSource::MOCK_TIME};
//   timer.Start(FROM_HERE, base::Seconds(30), ...);
//   task_environment_.FastForwardBy(base::Seconds(30));  // The timer fires.
//
// RunUntilIdle() runs main-thread and thread-pool tasks until neither has a
// task ready (delayed tasks not yet due are left). With MOCK_TIME,
// Time::Now() and TimeTicks::Now() start at the real time and move only
// through FastForwardBy(), FastForwardUntilNoTasksRemain() and AdvanceClock(),
// or when a RunLoop::Run() would otherwise sleep: then the clock jumps to the
// next delayed task. A RunLoop::Run() that waits longer than 60 s of real
// time ends the test with a FATAL message instead of hanging.
//
// One environment at a time (checked). Threading: create, use and destroy on
// the test's main thread. On destruction the pool is shut down and joined,
// then pending main-thread tasks are destroyed without running.

#ifndef BASE_TEST_TASK_ENVIRONMENT_H_
#define BASE_TEST_TASK_ENVIRONMENT_H_

#include <stddef.h>

#include <memory>
#include <optional>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/single_thread_task_runner.h"
#include "base/time/clock.h"
#include "base/time/tick_clock.h"
#include "base/time/time.h"

namespace base {

class RunLoop;
class SingleThreadTaskExecutor;

namespace subtle {
class ScopedTimeClockOverrides;
}

namespace test {

class TaskEnvironment {
 public:
  enum class TimeSource {
    DEFAULT,
    SYSTEM_TIME,
    MOCK_TIME,
  };
  enum class MainThreadType {
    DEFAULT,
    UI,
    IO,
  };
  enum class ThreadPoolExecutionMode {
    // Pool tasks run as soon as they are posted.
    ASYNC,
    // Pool tasks wait until RunUntilIdle() or a FastForward*().
    QUEUED,
    DEFAULT = ASYNC,
  };
  enum class ThreadingMode {
    // No thread pool.
    MAIN_THREAD_ONLY,
    MULTIPLE_THREADS,
    DEFAULT = MULTIPLE_THREADS,
  };

  // Takes any of the enums above, in any order.
  template <typename... Traits>
  explicit TaskEnvironment(Traits... traits)
      : TaskEnvironment(MakeConfig(traits...)) {}
  TaskEnvironment(const TaskEnvironment&) = delete;
  TaskEnvironment& operator=(const TaskEnvironment&) = delete;
  virtual ~TaskEnvironment();

  scoped_refptr<SingleThreadTaskRunner> GetMainThreadTaskRunner();

  void RunUntilIdle();
  // REQUIRES: MOCK_TIME (checked). Runs every task due within `delta`, in
  // time order, moving the clock to each one's due time, and ends with the
  // clock at now + `delta`.
  void FastForwardBy(TimeDelta delta);
  // Fast-forwards until no delayed task is left (never returns while a
  // repeating timer runs).
  void FastForwardUntilNoTasksRemain();
  // Moves the mock clock without running anything.
  void AdvanceClock(TimeDelta delta);

  // Under MOCK_TIME the mock clocks; otherwise the default ones.
  const TickClock* GetMockTickClock() const;
  const Clock* GetMockClock() const;
  TimeTicks NowTicks() const;

  // Main-thread tasks that may still run, delayed ones included.
  size_t GetPendingMainThreadTaskCount() const;
  // Zero when a main-thread task is ready, Max() when none is pending.
  TimeDelta NextMainThreadPendingTaskDelay() const;
  bool MainThreadIsIdle() const;

  // A closure that ends RunUntilQuit(); usable once per RunUntilQuit().
  RepeatingClosure QuitClosure();
  void RunUntilQuit();

  bool UsesMockTime() const { return mock_time_; }

 protected:
  struct Config {
    TimeSource time_source = TimeSource::DEFAULT;
    MainThreadType main_thread_type = MainThreadType::DEFAULT;
    ThreadPoolExecutionMode execution_mode = ThreadPoolExecutionMode::DEFAULT;
    ThreadingMode threading_mode = ThreadingMode::DEFAULT;

    void Apply(TimeSource v) { time_source = v; }
    void Apply(MainThreadType v) { main_thread_type = v; }
    void Apply(ThreadPoolExecutionMode v) { execution_mode = v; }
    void Apply(ThreadingMode v) { threading_mode = v; }
  };

  template <typename... Traits>
  static Config MakeConfig(Traits... traits) {
    Config config;
    (config.Apply(traits), ...);
    return config;
  }

  explicit TaskEnvironment(const Config& config);

 private:
  class MockClocks;

  // The earliest due time of a delayed task, main thread or pool.
  TimeTicks NextTaskTime() const;
  void SetMockNow(TimeTicks now);
  // For RunLoop::Run() under mock time: jumps to the next task when
  // everything is idle.
  bool AdvanceIfIdle();

  const bool mock_time_;
  const bool queued_;
  std::unique_ptr<MockClocks> mock_clocks_;
  std::unique_ptr<subtle::ScopedTimeClockOverrides> time_overrides_;
  std::unique_ptr<SingleThreadTaskExecutor> executor_;
  bool owns_thread_pool_ = false;
  std::unique_ptr<RunLoop> run_until_quit_loop_;
};

}  // namespace test
}  // namespace base

#endif  // BASE_TEST_TASK_ENVIRONMENT_H_
