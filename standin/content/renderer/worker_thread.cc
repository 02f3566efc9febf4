#include "content/public/renderer/worker_thread.h"

#include "base/check_op.h"
#include "base/observer_list.h"

namespace content {

namespace {

struct WorkerThreadState {
  int id = 0;
  base::ObserverList<WorkerThread::Observer>::Unchecked observers;
};

// The calling thread's state while it is a worker thread.
thread_local WorkerThreadState* g_current = nullptr;

}  // namespace

// static
int WorkerThread::GetCurrentId() {
  return g_current ? g_current->id : 0;
}

// static
void WorkerThread::AddObserver(Observer* observer) {
  CHECK(g_current);
  g_current->observers.AddObserver(observer);
}

// static
void WorkerThread::RemoveObserver(Observer* observer) {
  CHECK(g_current);
  g_current->observers.RemoveObserver(observer);
}

// static
void WorkerThread::Enter(int id) {
  CHECK(!g_current);
  CHECK_GT(id, 0);
  g_current = new WorkerThreadState{.id = id};
}

// static
void WorkerThread::NotifyStopAndLeave() {
  CHECK(g_current);
  // An observer may remove, even delete, itself while it hears the notice.
  for (Observer& observer : g_current->observers) {
    observer.WillStopCurrentWorkerThread();
  }
  delete g_current;
  g_current = nullptr;
}

}  // namespace content
