/*
 * Turns the static posting calls into work on the process's current pool instance. Overloads
 * without traits fill in default ones, and immediate posts become delayed posts with a zero delay.
 * Direct posts and CreateTaskRunner() use a new parallel sequence per call, while
 * CreateSequencedTaskRunner() makes a non-parallel one for the caller to keep.
 */
#include "base/task/thread_pool.h"

#include "base/check.h"
#include "base/task/thread_pool/thread_pool_core.h"
#include "base/task/thread_pool/thread_pool_instance.h"

namespace base {

namespace {

// Looks the instance up on every call and caches nothing, so the pool must exist before the first
// post. The result is a borrowed pointer.
internal::ThreadPoolCore* Core() {
  ThreadPoolInstance* instance = ThreadPoolInstance::Get();
  CHECK(instance) << "No ThreadPoolInstance: create one in main() or use a "
                     "base::test::TaskEnvironment";
  return instance->core();
}

scoped_refptr<internal::PoolSequence> NewSequence(const TaskTraits& traits,
                                                  bool parallel) {
  return MakeRefCounted<internal::PoolSequence>(Core(), traits, parallel);
}

}  // namespace

bool ThreadPool::PostTask(const Location& from_here, OnceClosure task) {
  return PostDelayedTask(from_here, TaskTraits(), std::move(task), TimeDelta());
}

bool ThreadPool::PostTask(const Location& from_here, const TaskTraits& traits,
                          OnceClosure task) {
  return PostDelayedTask(from_here, traits, std::move(task), TimeDelta());
}

bool ThreadPool::PostDelayedTask(const Location& from_here, OnceClosure task,
                                 TimeDelta delay) {
  return PostDelayedTask(from_here, TaskTraits(), std::move(task), delay);
}

bool ThreadPool::PostDelayedTask(const Location& from_here,
                                 const TaskTraits& traits, OnceClosure task,
                                 TimeDelta delay) {
  // The caller never receives this sequence, so two direct posts share no runner and have no order
  // between them.
  return NewSequence(traits, /*parallel=*/true)
      ->PostDelayedTask(from_here, std::move(task), delay);
}

bool ThreadPool::PostTaskAndReply(const Location& from_here, OnceClosure task,
                                  OnceClosure reply) {
  return PostTaskAndReply(from_here, TaskTraits(), std::move(task),
                          std::move(reply));
}

bool ThreadPool::PostTaskAndReply(const Location& from_here,
                                  const TaskTraits& traits, OnceClosure task,
                                  OnceClosure reply) {
  // Uses the runner's PostTaskAndReply(), so its checks apply: both closures must be non-null and
  // the calling thread needs a current default sequence.
  return CreateTaskRunner(traits)->PostTaskAndReply(from_here, std::move(task),
                                                    std::move(reply));
}

scoped_refptr<TaskRunner> ThreadPool::CreateTaskRunner(
    const TaskTraits& traits) {
  return NewSequence(traits, /*parallel=*/true);
}

scoped_refptr<SequencedTaskRunner> ThreadPool::CreateSequencedTaskRunner(
    const TaskTraits& traits) {
  // Two calls give two separate sequences. Order holds among tasks posted to the same returned
  // runner, not across runners.
  return NewSequence(traits, /*parallel=*/false);
}

scoped_refptr<SingleThreadTaskRunner> ThreadPool::CreateSingleThreadTaskRunner(
    const TaskTraits& traits,
    SingleThreadTaskRunnerThreadMode thread_mode) {
  // Comes straight from the core, not from NewSequence(), because these tasks must all stay on one
  // thread.
  return Core()->CreateDedicatedThread();
}

}  // namespace base
