/*
 * Polls an atomic flag for a short, self-adjusting time before the caller blocks. SpinUntil()
 * either sees the flag and doubles the budget, or notes when it began. WaitEnded() then judges the
 * whole wait from that start.
 */
#include "base/task/internal/spin_wait.h"

#include <sched.h>

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace base::internal {

namespace {

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

}  // namespace

// static
bool SpinWaiter::Enabled() {
  static const bool several_cpus = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
      return false;
    }
    return CPU_COUNT(&set) > 1;
  }();
  return several_cpus;
}

bool SpinWaiter::SpinUntil(const std::atomic<bool>& posted,
                           std::optional<TimeDelta> max_wait) {
  if (posted.load(std::memory_order_acquire)) {
    return true;
  }
  if (!Enabled()) {
    return false;
  }
  std::chrono::nanoseconds limit = budget_;
  if (max_wait) {
    // A negative wait counts as zero, and an infinite one keeps the budget instead of being
    // multiplied. A budget of 50 µs with a max_wait of 20 gives 20,000 ns.
    limit = std::min(
        limit, std::chrono::nanoseconds(std::max<int64_t>(
                   0, max_wait->is_max() ? limit.count()
                                         : max_wait->InMicroseconds() * 1000)));
  }
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + limit;
  // Even a zero limit gets one round of 16 checks.
  do {
    for (int i = 0; i < 16; ++i) {
      CpuRelax();
      if (posted.load(std::memory_order_acquire)) {
        budget_ = std::min(budget_ * 2, kMaxSpin);
        return true;
      }
    }
  } while (Clock::now() < deadline);
  unsettled_since_ = start;
  return false;
}

void SpinWaiter::WaitEnded() {
  if (!unsettled_since_) {
    return;
  }
  // From a budget of 8 µs, a 30 µs wait gives 16 and a 1 ms wait gives 4.
  budget_ = Clock::now() - *unsettled_since_ <= kMaxSpin
                ? std::min(budget_ * 2, kMaxSpin)
                : std::max(budget_ / 2, kMinSpin);
  unsettled_since_.reset();
}

}  // namespace base::internal
