#include "content/public/browser/browser_main_parts.h"

#include "base/run_loop.h"
#include "base/task/thread_pool/thread_pool_instance.h"

namespace content {

// Runs until neither the UI thread nor the thread pool has work left; delayed
// tasks that are not yet due do not keep the loop alive.
void BrowserMainParts::RunMainMessageLoop() {
  base::ThreadPoolInstance* pool = base::ThreadPoolInstance::Get();
  for (;;) {
    base::RunLoop().RunUntilIdle();
    if (!pool) {
      return;
    }
    pool->FlushForTesting();
    base::RunLoop().RunUntilIdle();
    if (pool->IsIdleForTesting()) {
      return;
    }
  }
}

}  // namespace content
