// A renderer's worker threads as code running on one sees them: the
// current thread's id and the notice that it is stopping. Service workers
// run on such threads; what the embedder keeps per thread lives until the
// notice.
//
//   if (content::WorkerThread::GetCurrentId()) {
//     content::WorkerThread::AddObserver(this);
//   }
//
// Threading: every call concerns the calling thread only.

#ifndef STANDIN_CONTENT_PUBLIC_RENDERER_WORKER_THREAD_H_
#define STANDIN_CONTENT_PUBLIC_RENDERER_WORKER_THREAD_H_

namespace content {

class TestWorkerThread;

class WorkerThread {
 public:
  class Observer {
   public:
    virtual ~Observer() = default;
    // On the stopping thread, before it ends; the observer is dropped
    // afterwards and may delete itself here.
    virtual void WillStopCurrentWorkerThread() {}
  };

  WorkerThread() = delete;

  // 0 on a thread that is not a worker thread.
  static int GetCurrentId();
  // REQUIRES: on a worker thread; `observer` stays valid until it hears the
  // notice or is removed.
  static void AddObserver(Observer* observer);
  static void RemoveObserver(Observer* observer);

 private:
  friend class TestWorkerThread;

  // On the thread: it becomes worker thread `id` (> 0).
  static void Enter(int id);
  // On the thread: tells its observers it stops and leaves the role.
  static void NotifyStopAndLeave();
};

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_RENDERER_WORKER_THREAD_H_
