// A worker thread of the renderer for tests: a real thread that is a
// content::WorkerThread while it runs. Tests make service-worker script
// contexts on it and call the embedder's hooks there, as the platform does.
//
//   content::TestWorkerThread worker;
//   worker.RunAndWait(base::BindLambdaForTesting([&] { … }));
//   worker.Stop();  // Its observers hear the notice on the thread.
//
// Threading: made, run and stopped from one thread; the tasks run on the
// worker thread.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_TEST_WORKER_THREAD_H_
#define STANDIN_CONTENT_PUBLIC_TEST_TEST_WORKER_THREAD_H_

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/task/single_thread_task_runner.h"
#include "base/threading/thread.h"

namespace content {

class TestWorkerThread {
 public:
  // Starts the thread.
  TestWorkerThread();
  TestWorkerThread(const TestWorkerThread&) = delete;
  TestWorkerThread& operator=(const TestWorkerThread&) = delete;
  // Stops it if it runs.
  ~TestWorkerThread();

  // The thread's content::WorkerThread::GetCurrentId().
  int id() const { return id_; }

  // Runs `task` on the thread; returns once it and everything posted to the
  // thread before it ran. REQUIRES: running.
  void RunAndWait(base::OnceClosure task);
  // Returns once every task posted to the thread so far ran (replies that
  // reached it included). REQUIRES: running.
  void Flush();
  // On the thread, tells its observers it stops; then ends and joins it.
  // Safe to call more than once.
  void Stop();

 private:
  const int id_;
  base::Thread thread_;
  bool running_ = false;
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_TEST_WORKER_THREAD_H_
