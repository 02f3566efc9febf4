/*
 * Counts blocking marks in process-wide atomics. While a pool worker runs a may-block task, a
 * scope object keeps the name of the task's poster in a thread-local; a mark made meanwhile on
 * that thread is also counted apart, and its poster is remembered.
 */
#include "base/threading/scoped_blocking_call.h"

#include <atomic>

namespace base {
namespace {
std::atomic<size_t> g_count{0};
std::atomic<size_t> g_may_block_worker_count{0};
std::atomic<const char*> g_last_may_block_poster{nullptr};

// The poster of the may-block pool task running on this thread; null
// outside such a task.
thread_local const char* t_may_block_task_poster = nullptr;
}  // namespace

ScopedBlockingCall::ScopedBlockingCall(const Location& from_here,
                                       BlockingType type) {
  ++g_count;
  if (t_may_block_task_poster) {
    // Stored before the count rises, so a thread that sees the new count finds a poster too.
    g_last_may_block_poster = t_may_block_task_poster;
    ++g_may_block_worker_count;
  }
}

size_t ScopedBlockingCall::CountForTesting() {
  return g_count.load();
}

size_t ScopedBlockingCall::CountOnMayBlockWorkersForTesting() {
  return g_may_block_worker_count.load();
}

const char* ScopedBlockingCall::LastMayBlockTaskPosterForTesting() {
  return g_last_may_block_poster.load();
}

namespace internal {

ScopedPoolTaskForBlockingCalls::ScopedPoolTaskForBlockingCalls(
    bool may_block,
    const Location& posted_from) {
  // A missing function name still gives a non-null pointer, because null means no may-block task.
  t_may_block_task_poster =
      may_block ? (posted_from.function_name() ? posted_from.function_name()
                                               : "")
                : nullptr;
}

ScopedPoolTaskForBlockingCalls::~ScopedPoolTaskForBlockingCalls() {
  t_may_block_task_poster = nullptr;
}

}  // namespace internal
}  // namespace base
