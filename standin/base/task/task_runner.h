// Where tasks are posted. A TaskRunner runs tasks with no ordering promise;
// SequencedTaskRunner (sequenced_task_runner.h) runs them one at a time in
// post order; SingleThreadTaskRunner also on one thread.
//
//   runner->PostTaskAndReplyWithResult(
//       FROM_HERE, base::BindOnce(&ReadConfig, path),
//       base::BindOnce(&Service::OnConfig, weak_factory_.GetWeakPtr()));
//
// A post returns false when the task will never run (the runner is shut
// down); the task is then destroyed.
// Threading: posting is safe from any thread.

#ifndef BASE_TASK_TASK_RUNNER_H_
#define BASE_TASK_TASK_RUNNER_H_

#include <memory>
#include <optional>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/ref_counted.h"
#include "base/time/time.h"

namespace base {

class TaskRunner : public RefCountedThreadSafe<TaskRunner> {
 public:
  bool PostTask(const Location& from_here, OnceClosure task);
  // Runs `task` no sooner than `delay` from now.
  virtual bool PostDelayedTask(const Location& from_here,
                               OnceClosure task,
                               TimeDelta delay) = 0;

  // Runs `task` here, then `reply` on the calling sequence (which must have
  // a current default SequencedTaskRunner). When `task` never runs, neither
  // does `reply`.
  bool PostTaskAndReply(const Location& from_here,
                        OnceClosure task,
                        OnceClosure reply);

  // Runs `task` here and hands its result to `reply` on the calling
  // sequence.
  // (Either callback may be a OnceCallback or a RepeatingCallback.)
  template <template <typename> class TaskCallbackType,
            template <typename> class ReplyCallbackType,
            typename TaskReturnType,
            typename ReplyArgType>
  bool PostTaskAndReplyWithResult(
      const Location& from_here,
      TaskCallbackType<TaskReturnType()> task_callback,
      ReplyCallbackType<void(ReplyArgType)> reply_callback) {
    OnceCallback<TaskReturnType()> task = std::move(task_callback);
    OnceCallback<void(ReplyArgType)> reply = std::move(reply_callback);
    auto result = std::make_unique<std::optional<TaskReturnType>>();
    auto* result_ptr = result.get();
    return PostTaskAndReply(
        from_here,
        BindOnce(
            [](OnceCallback<TaskReturnType()> task,
               std::optional<TaskReturnType>* out) {
              out->emplace(std::move(task).Run());
            },
            std::move(task), Unretained(result_ptr)),
        BindOnce(
            [](OnceCallback<void(ReplyArgType)> reply,
               std::unique_ptr<std::optional<TaskReturnType>> result) {
              std::move(reply).Run(std::move(**result));
            },
            std::move(reply), std::move(result)));
  }

 protected:
  friend class RefCountedThreadSafe<TaskRunner>;
  TaskRunner();
  virtual ~TaskRunner();
};

}  // namespace base

#endif  // BASE_TASK_TASK_RUNNER_H_
