// A bounded, adaptive spin before a thread blocks on a condition variable.
// Handing a task to a thread that sleeps costs a kernel wake-up, and across
// cores on a virtual machine that is ~10 µs each way; a thread that spins a
// little before sleeping catches the next post in well under one. The spin
// never changes what runs: the caller re-checks its state under its lock
// afterwards, exactly as after a wake-up. Internal to base/task and
// base/run_loop.
//
// Threading: a SpinWaiter is used by one thread at a time, the waiting
// one; `posted` is read from that thread while others set it.

#ifndef BASE_TASK_INTERNAL_SPIN_WAIT_H_
#define BASE_TASK_INTERNAL_SPIN_WAIT_H_

#include <atomic>
#include <chrono>
#include <optional>

#include "base/time/time.h"

namespace base::internal {

class SpinWaiter {
 public:
  // Longest and shortest spin. A wait that ends within the longest spin,
  // caught by the spin or not, doubles the next one; a longer wait halves
  // it, so a thread that stays idle soon spins only briefly. Judged by the
  // whole wait, not by the spin alone: once the budget is shorter than a
  // cross-core wake-up, every wait outlasts it, and a spin that had to
  // catch a post to grow would stay short for good.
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
  // After a false answer the caller blocks, and WaitEnded() is called once
  // what it waits for arrives.
  bool SpinUntil(const std::atomic<bool>& posted,
                 std::optional<TimeDelta> max_wait = std::nullopt);
  // The wait that a spin without a post began has ended; sizes the next
  // spin by how long it took. Does nothing without such a wait.
  void WaitEnded();

 private:
  using Clock = std::chrono::steady_clock;

  std::chrono::nanoseconds budget_ = kMaxSpin;
  // When the spin that saw no post began; null when none is pending.
  std::optional<Clock::time_point> unsettled_since_;
};

}  // namespace base::internal

#endif  // BASE_TASK_INTERNAL_SPIN_WAIT_H_
