// Marks a scope that blocks (on the disk, on another process, on the
// system), for the platform's thread checks. The stand-in counts the marks,
// so that a test can see one was made, and counts apart those made inside a
// thread-pool task posted with MayBlock(), so that a test can see blocking
// work went where blocking is allowed.
//
//   base::ScopedBlockingCall blocking(FROM_HERE, base::BlockingType::MAY_BLOCK);
//
// Threading: any thread.

#ifndef BASE_THREADING_SCOPED_BLOCKING_CALL_H_
#define BASE_THREADING_SCOPED_BLOCKING_CALL_H_

#include <stddef.h>

#include "base/location.h"

namespace base {

enum class BlockingType { MAY_BLOCK, WILL_BLOCK };

class ScopedBlockingCall {
 public:
  ScopedBlockingCall(const Location& from_here, BlockingType type);
  ScopedBlockingCall(const ScopedBlockingCall&) = delete;
  ScopedBlockingCall& operator=(const ScopedBlockingCall&) = delete;
  ~ScopedBlockingCall() = default;

  // Marks made in this process.
  static size_t CountForTesting();
  // Marks made inside thread-pool tasks posted with MayBlock(), and the
  // function that posted the task of the last of them (null before one).
  static size_t CountOnMayBlockWorkersForTesting();
  static const char* LastMayBlockTaskPosterForTesting();
};

namespace internal {

// Set by a thread-pool worker around each task it runs.
class ScopedPoolTaskForBlockingCalls {
 public:
  ScopedPoolTaskForBlockingCalls(bool may_block, const Location& posted_from);
  ScopedPoolTaskForBlockingCalls(const ScopedPoolTaskForBlockingCalls&) =
      delete;
  ScopedPoolTaskForBlockingCalls& operator=(
      const ScopedPoolTaskForBlockingCalls&) = delete;
  ~ScopedPoolTaskForBlockingCalls();
};

}  // namespace internal

}  // namespace base

#endif  // BASE_THREADING_SCOPED_BLOCKING_CALL_H_
