// A task runner that runs its tasks one at a time, in post order (delayed
// tasks by due time, then post order), so state used only from its tasks
// needs no lock. Each sequence has a current default runner, the one whose
// task is running (or the thread's own, on a thread with a task executor).
//
//   scoped_refptr<base::SequencedTaskRunner> self =
//       base::SequencedTaskRunner::GetCurrentDefault();
//   self->DeleteSoon(FROM_HERE, std::move(object));
//
// Threading: posting is safe from any thread; GetCurrentDefault() answers for
// the calling sequence.

#ifndef BASE_TASK_SEQUENCED_TASK_RUNNER_H_
#define BASE_TASK_SEQUENCED_TASK_RUNNER_H_

#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/task_runner.h"

namespace base {

class SequencedTaskRunner : public TaskRunner {
 public:
  // Same as PostTask here: nested loops run every task.
  bool PostNonNestableTask(const Location& from_here, OnceClosure task);
  bool PostNonNestableDelayedTask(const Location& from_here,
                                  OnceClosure task,
                                  TimeDelta delay);

  // Whether the caller runs as one of this runner's tasks (or, for a thread
  // runner, on its thread).
  virtual bool RunsTasksInCurrentSequence() const = 0;

  // True once nothing posted here can ever run again and no task of this
  // runner is running (its threads have been joined). What was meant to be
  // deleted on the sequence may then be deleted by its owner.
  virtual bool IsStoppedForGood() const { return false; }

  // Deletes `object` on this sequence, later.
  template <class T>
  bool DeleteSoon(const Location& from_here, const T* object) {
    return PostTask(from_here,
                    BindOnce([](const T* p) { delete p; }, object));
  }
  template <class T, class D>
  bool DeleteSoon(const Location& from_here, std::unique_ptr<T, D> object) {
    return PostTask(from_here,
                    BindOnce([](std::unique_ptr<T, D>) {}, std::move(object)));
  }
  // Drops the reference on this sequence, later.
  template <class T>
  void ReleaseSoon(const Location& from_here, scoped_refptr<T>&& object) {
    if (!object) {
      return;
    }
    PostTask(from_here, BindOnce([](scoped_refptr<T>) {}, std::move(object)));
  }

  // REQUIRES: HasCurrentDefault() (checked).
  static const scoped_refptr<SequencedTaskRunner>& GetCurrentDefault();
  static bool HasCurrentDefault();

  // Makes `task_runner` the current default for its scope on this thread.
  class CurrentDefaultHandle {
   public:
    explicit CurrentDefaultHandle(
        scoped_refptr<SequencedTaskRunner> task_runner);
    CurrentDefaultHandle(const CurrentDefaultHandle&) = delete;
    CurrentDefaultHandle& operator=(const CurrentDefaultHandle&) = delete;
    ~CurrentDefaultHandle();

   private:
    scoped_refptr<SequencedTaskRunner> task_runner_;
    const scoped_refptr<SequencedTaskRunner>* previous_;
  };

 protected:
  ~SequencedTaskRunner() override = default;
};

// A deleter for unique_ptrs to objects that live on one sequence: the object
// is deleted there, whichever thread drops the pointer.
//   std::unique_ptr<Engine, base::OnTaskRunnerDeleter> engine_{
//       nullptr, base::OnTaskRunnerDeleter(runner)};
struct OnTaskRunnerDeleter {
  explicit OnTaskRunnerDeleter(scoped_refptr<SequencedTaskRunner> task_runner);
  OnTaskRunnerDeleter(OnTaskRunnerDeleter&&);
  OnTaskRunnerDeleter& operator=(OnTaskRunnerDeleter&&);
  ~OnTaskRunnerDeleter();

  template <typename T>
  void operator()(const T* ptr) {
    if (!ptr) {
      return;
    }
    if (task_runner_->RunsTasksInCurrentSequence()) {
      delete ptr;
    } else if (!task_runner_->DeleteSoon(FROM_HERE, ptr) &&
               task_runner_->IsStoppedForGood()) {
      // Refused after the pool was joined (an owner destroyed at exit): no
      // task of the sequence can run any more, so deleting here is safe.
      delete ptr;
    }
  }

  scoped_refptr<SequencedTaskRunner> task_runner_;
};

}  // namespace base

#endif  // BASE_TASK_SEQUENCED_TASK_RUNNER_H_
