// The process's thread pool: worker threads that run the tasks posted through
// base::ThreadPool (base/task/thread_pool.h). A process's main() creates and
// starts it once; tests get one from base::test::TaskEnvironment.
//
//   base::ThreadPoolInstance::CreateAndStartWithDefaultParams("Browser");
//   ...
//   base::ThreadPoolInstance::Get()->Shutdown();  // Before exit.
//
// Tasks of one sequence run one at a time in post order; ready work is taken
// by priority (USER_BLOCKING first). At Shutdown() queued tasks are dropped
// unless BLOCK_SHUTDOWN, which Shutdown() waits for; later posts fail.
// Threading: any thread, except that Start/Shutdown/Join belong to the
// owner (main() or the test environment).

#ifndef BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_
#define BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_

#include <stddef.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/memory/scoped_refptr.h"
#include "base/task/task_traits.h"
#include "base/time/time.h"

namespace base {

class SequencedTaskRunner;
class SingleThreadTaskRunner;
class TaskRunner;

namespace internal {
class ThreadPoolCore;
}

class ThreadPoolInstance {
 public:
  struct InitParams {
    explicit InitParams(size_t max_num_foreground_threads);
    size_t max_num_foreground_threads;
  };

  explicit ThreadPoolInstance(std::string_view name);
  ThreadPoolInstance(const ThreadPoolInstance&) = delete;
  ThreadPoolInstance& operator=(const ThreadPoolInstance&) = delete;
  // Joins the workers (after Shutdown() when it was not called).
  ~ThreadPoolInstance();

  // Creates the global instance (not started; posts queue until Start()).
  static void Create(std::string_view name);
  static void CreateAndStartWithDefaultParams(std::string_view name);
  // Replaces the global instance; null destroys it.
  static void Set(std::unique_ptr<ThreadPoolInstance> instance);
  static ThreadPoolInstance* Get();

  void Start(const InitParams& init_params);
  void StartWithDefaultParams();

  // Drops queued tasks that may be skipped, waits for BLOCK_SHUTDOWN ones,
  // and refuses further posts (BLOCK_SHUTDOWN posts still run until the
  // workers are joined).
  void Shutdown();
  // Waits until no task is queued or running (delayed tasks not yet due are
  // not waited for).
  void FlushForTesting();
  // Ends and joins every thread; tasks not run are destroyed.
  void JoinForTesting();

  // Test-environment hooks.
  bool IsIdleForTesting() const;
  // The earliest due time of a pending delayed task; null when none.
  TimeTicks NextDelayedRunTimeForTesting() const;
  // Queues the delayed tasks due at TimeTicks::Now().
  void ProcessRipeDelayedTasksForTesting();
  // With mock time the pool never waits for delayed tasks in real time; the
  // environment calls ProcessRipeDelayedTasksForTesting() as time advances.
  void SetMockTimeForTesting(bool mock_time);
  // While false, workers leave queued tasks alone.
  void SetCanRunForTesting(bool can_run);
  // Called on a worker whenever the pool becomes idle.
  void SetIdleCallbackForTesting(std::function<void()> callback);

  // For base::ThreadPool.
  internal::ThreadPoolCore* core() const { return core_.get(); }

 private:
  scoped_refptr<internal::ThreadPoolCore> core_;
};

}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_THREAD_POOL_INSTANCE_H_
