// A condition variable over a base::Lock.
//
//   base::AutoLock guard(lock_);
//   while (!ready_) cv_.Wait();
//
// Threading: Wait() needs the lock held by the caller; Signal and Broadcast
// may come from any thread.

#ifndef BASE_SYNCHRONIZATION_CONDITION_VARIABLE_H_
#define BASE_SYNCHRONIZATION_CONDITION_VARIABLE_H_

#include <condition_variable>

#include "base/synchronization/lock.h"
#include "base/time/time.h"

namespace base {

class ConditionVariable {
 public:
  explicit ConditionVariable(Lock* user_lock) : lock_(user_lock) {}
  ConditionVariable(const ConditionVariable&) = delete;
  ConditionVariable& operator=(const ConditionVariable&) = delete;

  // Wakes may be spurious: callers loop on their condition.
  void Wait();
  // Waits at most `max_time` of real time.
  void TimedWait(TimeDelta max_time);
  void Broadcast() { cv_.notify_all(); }
  void Signal() { cv_.notify_one(); }

 private:
  Lock* const lock_;
  std::condition_variable cv_;
};

}  // namespace base

#endif  // BASE_SYNCHRONIZATION_CONDITION_VARIABLE_H_
