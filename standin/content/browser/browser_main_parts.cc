#include "content/public/browser/browser_main_parts.h"

#include "base/run_loop.h"
#include "base/task/internal/thread_task_queue.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/time/time.h"

namespace content {

// Runs until neither the UI thread nor the thread pool has work left; delayed
// tasks that are not yet due do not keep the loop alive. A pool task posts
// its reply here before the pool counts as idle, so the UI queue is looked at
// after the pool went idle: looking before would miss a reply that lands in
// between, and end the loop with it unrun. The pool's dedicated threads and
// the channels' I/O threads are not counted: a utility process's late reply
// can still arrive after the loop has ended.
void BrowserMainParts::RunMainMessageLoop() {
  base::ThreadPoolInstance* pool = base::ThreadPoolInstance::Get();
  base::internal::ThreadTaskQueue* ui_queue =
      base::internal::ThreadTaskQueue::GetCurrent();
  for (;;) {
    base::RunLoop().RunUntilIdle();
    if (!pool) {
      return;
    }
    pool->FlushForTesting();
    if (!ui_queue->HasReadyTask(base::TimeTicks::Now())) {
      return;
    }
  }
}

}  // namespace content
