// A thread with its own task loop, e.g. the browser's IO thread.
//
//   base::Thread io("IO");
//   CHECK(io.StartWithOptions(base::Thread::Options(base::MessagePumpType::IO, 0)));
//   io.task_runner()->PostTask(FROM_HERE, std::move(task));
//   io.Stop();  // Runs the tasks already due, then joins.
//
// Tasks still pending at Stop() (delayed ones not yet due) are destroyed
// without running. Threading: Start() and Stop() on the owning sequence; the
// task runner from any thread.

#ifndef BASE_THREADING_THREAD_H_
#define BASE_THREADING_THREAD_H_

#include <stddef.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "base/functional/callback.h"
#include "base/message_loop/message_pump_type.h"
#include "base/task/single_thread_task_runner.h"
#include "base/threading/platform_thread.h"

namespace base {

class RunLoop;

class Thread {
 public:
  struct Options {
    Options();
    Options(MessagePumpType type, size_t size);
    MessagePumpType message_pump_type = MessagePumpType::DEFAULT;
    size_t stack_size = 0;  // Accepted; the default stack is used.
  };

  explicit Thread(const std::string& name);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;
  // Stops the thread if it runs.
  virtual ~Thread();

  // Starts the thread; its task runner is usable when this returns true.
  bool Start();
  bool StartWithOptions(Options options);
  bool StartAndWaitForTesting() { return Start(); }
  bool WaitUntilThreadStarted() const { return IsRunning(); }

  // Runs the tasks that are due, then ends and joins the thread. Safe to call
  // more than once.
  void Stop();
  // Waits until every task posted before this call has run.
  void FlushForTesting();

  // Null before Start() and after Stop().
  scoped_refptr<SingleThreadTaskRunner> task_runner() const;
  const std::string& thread_name() const { return name_; }
  bool IsRunning() const;
  PlatformThreadId GetThreadId() const;

 protected:
  // On the new thread, around its loop.
  virtual void Init() {}
  virtual void Run(RunLoop* run_loop);
  virtual void CleanUp() {}

 private:
  void ThreadMain(MessagePumpType type);

  const std::string name_;
  mutable std::mutex lock_;
  std::condition_variable started_cv_;
  bool started_ = false;
  std::thread thread_;
  scoped_refptr<SingleThreadTaskRunner> task_runner_;
  RepeatingClosure quit_when_idle_;
  PlatformThreadId thread_id_ = 0;
};

}  // namespace base

#endif  // BASE_THREADING_THREAD_H_
