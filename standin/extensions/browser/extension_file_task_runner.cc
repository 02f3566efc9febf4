#include "extensions/browser/extension_file_task_runner.h"

#include "base/task/thread_pool.h"

namespace extensions {

// A new sequence per call: the thread pool here lives and dies with each
// task environment, so a process-wide runner would outlive its pool. The
// callers order their file work by chaining replies, not by sharing a
// runner.
scoped_refptr<base::SequencedTaskRunner> GetExtensionFileTaskRunner() {
  return base::ThreadPool::CreateSequencedTaskRunner(
      {base::MayBlock(), base::TaskPriority::USER_VISIBLE});
}

}  // namespace extensions
