/*
 * A flag under a mutex, with a condition variable to wake waiters. A manual event stays signaled
 * until Reset(); an automatic one is cleared by the wait or query that sees it.
 */
#include "base/synchronization/waitable_event.h"

#include <chrono>

namespace base {

WaitableEvent::WaitableEvent(ResetPolicy reset_policy,
                             InitialState initial_state)
    : automatic_(reset_policy == ResetPolicy::AUTOMATIC),
      signaled_(initial_state == InitialState::SIGNALED) {}

WaitableEvent::~WaitableEvent() = default;

void WaitableEvent::Signal() {
  std::lock_guard<std::mutex> guard(mutex_);
  signaled_ = true;
  // One waiter uses up an automatic signal, so waking more would be pointless.
  if (automatic_) {
    cv_.notify_one();
  } else {
    cv_.notify_all();
  }
}

void WaitableEvent::Reset() {
  std::lock_guard<std::mutex> guard(mutex_);
  signaled_ = false;
}

// On an automatic event, asking also consumes the signal.
bool WaitableEvent::IsSignaled() {
  std::lock_guard<std::mutex> guard(mutex_);
  bool was = signaled_;
  if (automatic_) {
    signaled_ = false;
  }
  return was;
}

void WaitableEvent::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate lets an earlier Signal() count and ignores spurious wakes.
  cv_.wait(lock, [this] { return signaled_; });
  if (automatic_) {
    signaled_ = false;
  }
}

bool WaitableEvent::TimedWait(TimeDelta wait_delta) {
  std::unique_lock<std::mutex> lock(mutex_);
  // A negative time becomes 0, which still tests the flag once.
  bool ok = cv_.wait_for(lock,
                         std::chrono::microseconds(std::max<int64_t>(
                             0, wait_delta.is_max() ? INT64_C(1) << 50
                                                    : wait_delta.InMicroseconds())),
                         [this] { return signaled_; });
  // A timeout leaves the flag alone.
  if (ok && automatic_) {
    signaled_ = false;
  }
  return ok;
}

}  // namespace base
