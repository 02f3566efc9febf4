/*
 * Keeps a wall-clock value and a tick value that change only when a test sets or advances them.
 * Advance() does not check the sign, so a negative delta moves a clock back.
 */
#include "base/test/simple_test_clock.h"

namespace base {

Time SimpleTestClock::Now() const {
  AutoLock guard(lock_);
  return now_;
}

void SimpleTestClock::Advance(TimeDelta delta) {
  AutoLock guard(lock_);
  now_ += delta;
}

void SimpleTestClock::SetNow(Time now) {
  AutoLock guard(lock_);
  now_ = now;
}

TimeTicks SimpleTestTickClock::NowTicks() const {
  AutoLock guard(lock_);
  return now_ticks_;
}

void SimpleTestTickClock::Advance(TimeDelta delta) {
  AutoLock guard(lock_);
  now_ticks_ += delta;
}

void SimpleTestTickClock::SetNowTicks(TimeTicks ticks) {
  AutoLock guard(lock_);
  now_ticks_ = ticks;
}

}  // namespace base
