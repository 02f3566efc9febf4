// Posting to the process's thread pool.
//
//   base::ThreadPool::PostTaskAndReplyWithResult(
//       FROM_HERE, {base::MayBlock(), base::TaskPriority::USER_VISIBLE},
//       base::BindOnce(&ReadFile, path),
//       base::BindOnce(&Store::OnRead, weak_factory_.GetWeakPtr()));
//   auto runner = base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()});
//
// Tasks posted directly (PostTask) or through CreateTaskRunner() have no
// ordering among themselves; a sequenced runner's tasks run one at a time in
// order; a single-thread runner's tasks on one dedicated thread.
// REQUIRES: a ThreadPoolInstance (checked).
// Threading: any thread.

#ifndef BASE_TASK_THREAD_POOL_H_
#define BASE_TASK_THREAD_POOL_H_

#include <memory>
#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/task_runner.h"
#include "base/task/task_traits.h"
#include "base/time/time.h"

namespace base {

enum class SingleThreadTaskRunnerThreadMode {
  SHARED,
  DEDICATED,
};

// Holds no state: the members are static and find the pool when called. A false result from a post
// means the task was refused and will not run.
class ThreadPool {
 public:
  // Default traits mean USER_BLOCKING priority, no blocking and SKIP_ON_SHUTDOWN, so a task still
  // queued at shutdown is dropped. Pass traits for file or network work.
  static bool PostTask(const Location& from_here, OnceClosure task);
  // A braced list such as {MayBlock(), TaskPriority::BEST_EFFORT} converts to TaskTraits, in any
  // order; an empty list gives the defaults.
  static bool PostTask(const Location& from_here,
                       const TaskTraits& traits,
                       OnceClosure task);
  static bool PostDelayedTask(const Location& from_here,
                              OnceClosure task,
                              TimeDelta delay);
  static bool PostDelayedTask(const Location& from_here,
                              const TaskTraits& traits,
                              OnceClosure task,
                              TimeDelta delay);
  // Call from a thread with a current default sequence, since the reply returns there. If the task
  // is dropped at shutdown, the reply does not run either.
  static bool PostTaskAndReply(const Location& from_here,
                               OnceClosure task,
                               OnceClosure reply);
  static bool PostTaskAndReply(const Location& from_here,
                               const TaskTraits& traits,
                               OnceClosure task,
                               OnceClosure reply);

  // The result type and the reply's argument type are deduced separately, so a task returning
  // std::string can feed a reply that takes const std::string&.
  template <template <typename> class TaskCallbackType,
            template <typename> class ReplyCallbackType,
            typename TaskReturnType,
            typename ReplyArgType>
  static bool PostTaskAndReplyWithResult(
      const Location& from_here,
      TaskCallbackType<TaskReturnType()> task,
      ReplyCallbackType<void(ReplyArgType)> reply) {
    return PostTaskAndReplyWithResult(from_here, TaskTraits(), std::move(task),
                                      std::move(reply));
  }
  template <template <typename> class TaskCallbackType,
            template <typename> class ReplyCallbackType,
            typename TaskReturnType,
            typename ReplyArgType>
  static bool PostTaskAndReplyWithResult(
      const Location& from_here,
      const TaskTraits& traits,
      TaskCallbackType<TaskReturnType()> task,
      ReplyCallbackType<void(ReplyArgType)> reply) {
    // The runner is made for this call alone, so two such calls may finish, and reply, in either
    // order.
    return CreateTaskRunner(traits)->PostTaskAndReplyWithResult(
        from_here, std::move(task), std::move(reply));
  }

  // Tasks posted to the same returned runner may overlap, so state they share needs its own
  // locking.
  static scoped_refptr<TaskRunner> CreateTaskRunner(const TaskTraits& traits);
  // Keep the returned runner and post related work to it; calling this again starts an unrelated
  // sequence.
  static scoped_refptr<SequencedTaskRunner> CreateSequencedTaskRunner(
      const TaskTraits& traits);
  // For work tied to one thread, such as code using thread-local state; a sequenced runner
  // promises order but not the same thread.
  static scoped_refptr<SingleThreadTaskRunner> CreateSingleThreadTaskRunner(
      const TaskTraits& traits,
      SingleThreadTaskRunnerThreadMode thread_mode =
          SingleThreadTaskRunnerThreadMode::SHARED);
};

}  // namespace base

#endif  // BASE_TASK_THREAD_POOL_H_
