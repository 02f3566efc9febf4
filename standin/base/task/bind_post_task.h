// Wraps a callback so that running it posts the real call to a task runner.
//
//   std::move(reply) = base::BindPostTask(origin_runner, std::move(reply));
//   base::BindPostTaskToCurrentDefault(std::move(done))
//
// Argument values are moved into the posted task. When the task never runs,
// the callback is destroyed with it.
// Threading: the wrapper may be run on any thread.

#ifndef BASE_TASK_BIND_POST_TASK_H_
#define BASE_TASK_BIND_POST_TASK_H_

#include <tuple>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/task_runner.h"

namespace base {

template <typename... Args>
OnceCallback<void(Args...)> BindPostTask(
    scoped_refptr<TaskRunner> task_runner,
    OnceCallback<void(Args...)> callback,
    const Location& location = FROM_HERE) {
  return BindOnce(
      [](scoped_refptr<TaskRunner> runner, const Location& location,
         OnceCallback<void(Args...)> callback, Args... args) {
        runner->PostTask(location,
                         BindOnce(std::move(callback), std::move(args)...));
      },
      std::move(task_runner), location, std::move(callback));
}

template <typename... Args>
RepeatingCallback<void(Args...)> BindPostTask(
    scoped_refptr<TaskRunner> task_runner,
    RepeatingCallback<void(Args...)> callback,
    const Location& location = FROM_HERE) {
  return BindRepeating(
      [](const scoped_refptr<TaskRunner>& runner, const Location& location,
         const RepeatingCallback<void(Args...)>& callback, Args... args) {
        runner->PostTask(location, BindOnce(callback, std::move(args)...));
      },
      std::move(task_runner), location, std::move(callback));
}

template <typename Callback>
auto BindPostTaskToCurrentDefault(Callback callback,
                                  const Location& location = FROM_HERE) {
  return BindPostTask(SequencedTaskRunner::GetCurrentDefault(),
                      std::move(callback), location);
}

}  // namespace base

#endif  // BASE_TASK_BIND_POST_TASK_H_
