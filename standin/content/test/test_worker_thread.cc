/*
 * Runs tasks on a real thread that has entered the worker state under its own id. RunAndWait is
 * the path for entering, for the caller's tasks and for leaving.
 */
#include "content/public/test/test_worker_thread.h"

#include <atomic>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/location.h"
#include "content/public/renderer/worker_thread.h"

namespace content {

namespace {

int NextWorkerThreadId() {
  // Atomic, so workers constructed on different threads still get different ids.
  static std::atomic<int> next_id{1};
  return next_id++;
}

}  // namespace

TestWorkerThread::TestWorkerThread()
    : id_(NextWorkerThreadId()), thread_("TestWorkerThread") {
  CHECK(thread_.Start());
  running_ = true;
  RunAndWait(base::BindOnce(&WorkerThread::Enter, id_));
}

TestWorkerThread::~TestWorkerThread() {
  Stop();
}

void TestWorkerThread::RunAndWait(base::OnceClosure task) {
  CHECK(running_);
  thread_.task_runner()->PostTask(FROM_HERE, std::move(task));
  thread_.FlushForTesting();
}

void TestWorkerThread::Flush() {
  CHECK(running_);
  thread_.FlushForTesting();
}

void TestWorkerThread::Stop() {
  if (!running_) {
    return;
  }
  // Leaving has to happen on the worker thread, and before running_ is cleared, because RunAndWait
  // checks it.
  RunAndWait(base::BindOnce(&WorkerThread::NotifyStopAndLeave));
  running_ = false;
  thread_.Stop();
}

}  // namespace content
