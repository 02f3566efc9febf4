// Gives the calling thread a task loop: a SingleThreadTaskRunner that is the
// thread's current default, and the queue that base::RunLoop runs. A
// process's main() creates one for its main (UI) thread:
//
//   int main(int argc, char** argv) {
//     base::AtExitManager exit_manager;
//     base::SingleThreadTaskExecutor executor(base::MessagePumpType::UI);
//     executor.task_runner()->PostTask(FROM_HERE, base::BindOnce(&Start));
//     base::RunLoop().RunUntilIdle();  // or Run() until a QuitClosure runs
//   }
//
// Tasks still pending when the executor is destroyed are destroyed without
// running; posts after that return false. The thread's sequence is its own:
// objects made on the thread before the executor pass sequence checks in its
// tasks.
// Threading: create, run and destroy on one thread; its task runner may be
// used from any thread.

#ifndef BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_
#define BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_

#include <optional>

#include "base/memory/scoped_refptr.h"
#include "base/message_loop/message_pump_type.h"
#include "base/sequence_token.h"
#include "base/task/internal/thread_task_queue.h"
#include "base/task/single_thread_task_runner.h"

namespace base {

class SingleThreadTaskExecutor {
 public:
  explicit SingleThreadTaskExecutor(
      MessagePumpType type = MessagePumpType::DEFAULT);
  SingleThreadTaskExecutor(const SingleThreadTaskExecutor&) = delete;
  SingleThreadTaskExecutor& operator=(const SingleThreadTaskExecutor&) = delete;
  ~SingleThreadTaskExecutor();

  const scoped_refptr<SingleThreadTaskRunner>& task_runner() const {
    return task_runner_;
  }
  MessagePumpType type() const { return type_; }

  // The queue behind the runner, for TaskEnvironment and base::Thread.
  internal::ThreadTaskQueue* queue() const { return queue_.get(); }

 private:
  const MessagePumpType type_;
  scoped_refptr<internal::ThreadTaskQueue> queue_;
  scoped_refptr<SingleThreadTaskRunner> task_runner_;
  internal::ScopedSetSequenceTokenForCurrentThread sequence_scope_;
  internal::ThreadTaskQueue::ScopedSetCurrent current_queue_;
  SingleThreadTaskRunner::CurrentDefaultHandle default_handle_;
};

}  // namespace base

#endif  // BASE_TASK_SINGLE_THREAD_TASK_EXECUTOR_H_
