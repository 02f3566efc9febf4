// A non-recursive mutex with scoped holders, annotated for clang's
// thread-safety analysis.
//
//   base::Lock lock_;
//   std::map<K, V> map_ GUARDED_BY(lock_);
//   { base::AutoLock guard(lock_); map_[k] = v; }
//
// Re-acquiring a held lock on the same thread deadlocks; AssertAcquired()
// CHECKs that the calling thread holds it.
// Threading: that is its purpose.

#ifndef BASE_SYNCHRONIZATION_LOCK_H_
#define BASE_SYNCHRONIZATION_LOCK_H_

#include <atomic>
#include <mutex>
#include <thread>

#include "base/thread_annotations.h"

namespace base {

class ConditionVariable;

class LOCKABLE Lock {
 public:
  Lock() = default;
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;
  ~Lock() = default;

  void Acquire() EXCLUSIVE_LOCK_FUNCTION() {
    mutex_.lock();
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  void Release() UNLOCK_FUNCTION() {
    owner_.store(std::thread::id(), std::memory_order_relaxed);
    mutex_.unlock();
  }
  bool Try() EXCLUSIVE_TRYLOCK_FUNCTION(true) {
    if (!mutex_.try_lock()) {
      return false;
    }
    owner_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    return true;
  }
  void AssertAcquired() const ASSERT_EXCLUSIVE_LOCK();
  void AssertNotHeld() const;

 private:
  friend class ConditionVariable;

  std::mutex mutex_;
  std::atomic<std::thread::id> owner_{};
};

class SCOPED_LOCKABLE AutoLock {
 public:
  explicit AutoLock(Lock& lock) EXCLUSIVE_LOCK_FUNCTION(lock) : lock_(lock) {
    lock_.Acquire();
  }
  AutoLock(const AutoLock&) = delete;
  AutoLock& operator=(const AutoLock&) = delete;
  ~AutoLock() UNLOCK_FUNCTION() { lock_.Release(); }

 private:
  Lock& lock_;
};

// Releases a held lock for its scope.
class SCOPED_LOCKABLE AutoUnlock {
 public:
  explicit AutoUnlock(Lock& lock) UNLOCK_FUNCTION(lock) : lock_(lock) {
    lock_.AssertAcquired();
    lock_.Release();
  }
  AutoUnlock(const AutoUnlock&) = delete;
  AutoUnlock& operator=(const AutoUnlock&) = delete;
  ~AutoUnlock() EXCLUSIVE_LOCK_FUNCTION() { lock_.Acquire(); }

 private:
  Lock& lock_;
};

// Holds the lock when `lock` is not null.
class SCOPED_LOCKABLE AutoLockMaybe {
 public:
  explicit AutoLockMaybe(Lock* lock) EXCLUSIVE_LOCK_FUNCTION(lock)
      : lock_(lock) {
    if (lock_) {
      lock_->Acquire();
    }
  }
  AutoLockMaybe(const AutoLockMaybe&) = delete;
  AutoLockMaybe& operator=(const AutoLockMaybe&) = delete;
  ~AutoLockMaybe() UNLOCK_FUNCTION() {
    if (lock_) {
      lock_->Release();
    }
  }

 private:
  Lock* const lock_;
};

}  // namespace base

#endif  // BASE_SYNCHRONIZATION_LOCK_H_
