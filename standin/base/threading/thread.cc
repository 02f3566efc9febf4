/*
 * Runs a task loop on a thread of its own. Starting blocks until ThreadMain has published the task
 * runner, quit closure and id under lock_; Init, the loop and CleanUp then run on the new thread.
 * Stopping posts the quit closure to that loop and joins.
 */
#include "base/threading/thread.h"

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/synchronization/waitable_event.h"
#include "base/task/single_thread_task_executor.h"

namespace base {

Thread::Options::Options() = default;
Thread::Options::Options(MessagePumpType type, size_t size)
    : message_pump_type(type), stack_size(size) {}

Thread::Thread(const std::string& name) : name_(name) {}

Thread::~Thread() {
  // The derived part is already destroyed here, so a subclass whose overrides must still run has
  // to call Stop() in its own destructor.
  Stop();
}

bool Thread::Start() {
  return StartWithOptions(Options());
}

bool Thread::StartWithOptions(Options options) {
  std::unique_lock<std::mutex> lock(lock_);
  if (thread_.joinable()) {
    return false;
  }
  started_ = false;
  thread_ = std::thread(&Thread::ThreadMain, this, options.message_pump_type);
  // Waiting releases lock_, which ThreadMain needs in order to publish its state.
  started_cv_.wait(lock, [this] { return started_; });
  return true;
}

void Thread::ThreadMain(MessagePumpType type) {
  PlatformThread::SetName(name_);
  SingleThreadTaskExecutor executor(type);
  RunLoop run_loop;
  {
    std::lock_guard<std::mutex> guard(lock_);
    task_runner_ = executor.task_runner();
    quit_when_idle_ = run_loop.QuitWhenIdleClosure();
    thread_id_ = PlatformThread::CurrentId();
    started_ = true;
  }
  started_cv_.notify_all();
  // Start() may already have returned, so tasks can be posted during Init(); they wait for the
  // loop.
  Init();
  Run(&run_loop);
  CleanUp();
  std::lock_guard<std::mutex> guard(lock_);
  task_runner_ = nullptr;
}

void Thread::Run(RunLoop* run_loop) {
  run_loop->Run();
}

void Thread::Stop() {
  std::thread to_join;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!thread_.joinable()) {
      return;
    }
    // A thread that joins itself would wait forever.
    CHECK(thread_.get_id() != std::this_thread::get_id())
        << "a Thread cannot stop itself";
    if (task_runner_) {
      // Behind the tasks already posted, so they run first.
      task_runner_->PostTask(FROM_HERE, quit_when_idle_);
    }
    // Moved out so that the join happens without lock_, which ThreadMain takes once more before it
    // ends.
    to_join = std::move(thread_);
  }
  to_join.join();
  std::lock_guard<std::mutex> guard(lock_);
  quit_when_idle_.Reset();
  started_ = false;
}

void Thread::FlushForTesting() {
  scoped_refptr<SingleThreadTaskRunner> runner = task_runner();
  if (!runner) {
    return;
  }
  WaitableEvent done;
  if (runner->PostTask(FROM_HERE, BindOnce(&WaitableEvent::Signal,
                                           Unretained(&done)))) {
    // Waits only if the task was accepted, as otherwise nothing would signal the event.
    done.Wait();
  }
}

scoped_refptr<SingleThreadTaskRunner> Thread::task_runner() const {
  std::lock_guard<std::mutex> guard(lock_);
  return task_runner_;
}

bool Thread::IsRunning() const {
  std::lock_guard<std::mutex> guard(lock_);
  return thread_.joinable() && started_;
}

PlatformThreadId Thread::GetThreadId() const {
  std::lock_guard<std::mutex> guard(lock_);
  return thread_id_;
}

}  // namespace base
