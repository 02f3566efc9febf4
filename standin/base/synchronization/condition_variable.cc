/*
 * Waits with the mutex inside a base::Lock that the caller already holds, keeping the lock's owner
 * record in step.
 */
#include "base/synchronization/condition_variable.h"

#include <chrono>
#include <mutex>

namespace base {

void ConditionVariable::Wait() {
  // Adopts the held mutex without locking; release() at the end gives it back still locked.
  std::unique_lock<std::mutex> lock(lock_->mutex_, std::adopt_lock);
  // Cleared first, since the wait unlocks the mutex and others may then own it.
  lock_->owner_.store(std::thread::id(), std::memory_order_relaxed);
  cv_.wait(lock);
  lock_->owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  lock.release();
}

void ConditionVariable::TimedWait(TimeDelta max_time) {
  std::unique_lock<std::mutex> lock(lock_->mutex_, std::adopt_lock);
  lock_->owner_.store(std::thread::id(), std::memory_order_relaxed);
  if (max_time.is_positive()) {
    // The maximum becomes 2^50 microseconds, about 35 years, as adding a huge span to the current
    // time could overflow.
    cv_.wait_for(lock, std::chrono::microseconds(
                           max_time.is_max() ? INT64_C(1) << 50
                                             : max_time.InMicroseconds()));
  }
  lock_->owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  lock.release();
}

}  // namespace base
