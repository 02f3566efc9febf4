/*
 * Compares the lock's owner record with the calling thread.
 */
#include "base/synchronization/lock.h"

#include "base/check.h"

namespace base {

void Lock::AssertAcquired() const {
  // Relaxed order is enough: a thread's id is stored only by that thread.
  CHECK(owner_.load(std::memory_order_relaxed) == std::this_thread::get_id())
      << "Lock not held by the calling thread";
}

void Lock::AssertNotHeld() const {
  CHECK(owner_.load(std::memory_order_relaxed) != std::this_thread::get_id())
      << "Lock held by the calling thread";
}

}  // namespace base
