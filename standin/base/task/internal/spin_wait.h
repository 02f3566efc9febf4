// A bounded, adaptive spin before a thread blocks on a condition variable.
// Handing a task to a thread that sleeps costs a kernel wake-up, and across
// cores on a virtual machine that is ~10 µs each way; a thread that spins a
// little before sleeping catches the next post in well under one. The spin
// never changes what runs: the caller re-checks its state under its lock
// afterwards, exactly as after a wake-up. Internal to base/task and
// base/run_loop.
//
// Threading: one SpinWaiter per waiting thread; `posted` is read from that
// thread while others set it.

#ifndef BASE_TASK_INTERNAL_SPIN_WAIT_H_
#define BASE_TASK_INTERNAL_SPIN_WAIT_H_

#include <atomic>
#include <chrono>
#include <optional>

#include "base/time/time.h"

namespace base::internal {

class SpinWaiter {
 public:
  // Longest and shortest spin. A spin that times out halves the next one,
  // so a thread that stays idle soon spins only briefly; one that catches
  // a post doubles it again.
  static constexpr std::chrono::nanoseconds kMaxSpin{50'000};
  static constexpr std::chrono::nanoseconds kMinSpin{2'000};

  SpinWaiter() = default;
  SpinWaiter(const SpinWaiter&) = delete;
  SpinWaiter& operator=(const SpinWaiter&) = delete;

  // False where the process may run on one CPU only: a spinner would hold
  // the core its poster needs, so nothing spins there.
  static bool Enabled();

  // Spins until `posted` is true, at most the current budget and `max_wait`.
  // Answers whether `posted` was seen; without spinning unless Enabled().
  bool SpinUntil(const std::atomic<bool>& posted,
                 std::optional<TimeDelta> max_wait = std::nullopt);

 private:
  std::chrono::nanoseconds budget_ = kMaxSpin;
};

}  // namespace base::internal

#endif  // BASE_TASK_INTERNAL_SPIN_WAIT_H_
