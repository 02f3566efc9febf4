// Runs the calling thread's task loop (made by a SingleThreadTaskExecutor or
// a TaskEnvironment) until told to stop.
//
//   base::RunLoop run_loop;
//   StartLoading(run_loop.QuitClosure());
//   run_loop.Run();           // Returns once the quit closure has run.
//
//   base::RunLoop().RunUntilIdle();  // Runs what is ready now, then returns.
//
// Run() returns after Quit() (or a QuitClosure) once the task that called it
// finishes; QuitWhenIdle() lets it run every ready task first. Quitting before
// Run() makes Run() return at once. "Idle" means no task is ready now:
// delayed tasks not yet due are not waited for. RunLoops nest: a task may run
// a RunLoop of its own, which runs the thread's other tasks until it quits.
//
// Threading: Run() on the loop's thread; Quit(), QuitWhenIdle() and the quit
// closures from any thread, also after the RunLoop is gone (then they do
// nothing).

#ifndef BASE_RUN_LOOP_H_
#define BASE_RUN_LOOP_H_

#include <atomic>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/ref_counted.h"

namespace base {

namespace internal {
class ThreadTaskQueue;
}

class RunLoop {
 public:
  enum class Type {
    kDefault,
    kNestableTasksAllowed,
  };

  // REQUIRES: the thread has a task loop (checked).
  explicit RunLoop(Type type = Type::kDefault);
  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;
  ~RunLoop();

  // REQUIRES: not run before (checked).
  void Run(const Location& location = Location::Current());
  void RunUntilIdle();

  bool running() const { return running_; }

  void Quit();
  void QuitWhenIdle();
  RepeatingClosure QuitClosure();
  RepeatingClosure QuitWhenIdleClosure();
  bool AnyQuitCalled() const;

  static bool IsRunningOnCurrentThread();
  static bool IsNestedOnCurrentThread();

 private:
  struct State : RefCountedThreadSafe<State> {
    explicit State(scoped_refptr<internal::ThreadTaskQueue> queue);
    void Quit();
    void QuitWhenIdle();

    const scoped_refptr<internal::ThreadTaskQueue> queue;
    std::atomic<bool> quit_called{false};
    std::atomic<bool> quit_when_idle_called{false};

   private:
    friend class RefCountedThreadSafe<State>;
    ~State();
  };

  void RunTasks();

  const Type type_;
  scoped_refptr<State> state_;
  bool running_ = false;
  bool ran_ = false;
};

}  // namespace base

#endif  // BASE_RUN_LOOP_H_
