// Checks that an object is used on one thread (stricter than a sequence:
// a thread-pool sequence may hop threads, a thread may not).
//
//   THREAD_CHECKER(thread_checker_);
//   DCHECK_CALLED_ON_VALID_THREAD(thread_checker_);
//
// Binds at construction, or after DETACH_FROM_THREAD at the next check.

#ifndef BASE_THREADING_THREAD_CHECKER_H_
#define BASE_THREADING_THREAD_CHECKER_H_

#include <atomic>
#include <thread>

#include "base/check.h"

#define THREAD_CHECKER(name) ::base::ThreadChecker name
#define DCHECK_CALLED_ON_VALID_THREAD(name, ...) \
  CHECK((name).CalledOnValidThread()) << "called on the wrong thread. "
#define DETACH_FROM_THREAD(name) (name).DetachFromThread()

namespace base {

class ThreadChecker {
 public:
  ThreadChecker() : id_(std::this_thread::get_id()) {}
  ThreadChecker(const ThreadChecker&) = delete;
  ThreadChecker& operator=(const ThreadChecker&) = delete;

  bool CalledOnValidThread() const {
    std::thread::id bound;
    if (id_.compare_exchange_strong(bound, std::this_thread::get_id())) {
      return true;  // Was detached; bound now.
    }
    return bound == std::this_thread::get_id();
  }
  void DetachFromThread() { id_.store(std::thread::id()); }

 private:
  mutable std::atomic<std::thread::id> id_;
};

}  // namespace base

#endif  // BASE_THREADING_THREAD_CHECKER_H_
