/*
 * Builds a thread's task loop from a queue and a runner that forwards posts to it, and installs
 * both as the thread's current ones.
 */
#include "base/task/single_thread_task_executor.h"

namespace base {

namespace {

class ThreadTaskRunner : public SingleThreadTaskRunner {
 public:
  ThreadTaskRunner(scoped_refptr<internal::ThreadTaskQueue> queue,
                   SequenceToken token)
      : queue_(std::move(queue)), token_(token) {}

  bool PostDelayedTask(const Location& from_here, OnceClosure task,
                       TimeDelta delay) override {
    return queue_->Post(from_here, std::move(task), delay);
  }

  // Compares sequence tokens, not thread ids; the token is the one current when the executor was
  // built.
  bool RunsTasksInCurrentSequence() const override {
    return SequenceToken::GetForCurrentThread() == token_;
  }

 private:
  ~ThreadTaskRunner() override = default;

  const scoped_refptr<internal::ThreadTaskQueue> queue_;
  const SequenceToken token_;
};

}  // namespace

SingleThreadTaskExecutor::SingleThreadTaskExecutor(MessagePumpType type)
    : type_(type),
      queue_(MakeRefCounted<internal::ThreadTaskQueue>()),
      task_runner_(MakeRefCounted<ThreadTaskRunner>(
          queue_, SequenceToken::GetForCurrentThread())),
      sequence_scope_(SequenceToken::GetForCurrentThread()),
      current_queue_(queue_.get()),
      default_handle_(task_runner_) {}

SingleThreadTaskExecutor::~SingleThreadTaskExecutor() {
  // Runners may outlive the executor and keep the queue alive, so it is closed explicitly. This
  // runs before the members go, while the default runner is still installed for task destructors.
  queue_->Shutdown();
}

}  // namespace base
