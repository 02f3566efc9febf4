// Clocks for tests that stand still until told to move.
//
//   base::SimpleTestClock clock;
//   clock.SetNow(base::Time::UnixEpoch());
//   clock.Advance(base::Days(1));
//
// Threading: any thread (the value is read and written under a lock).

#ifndef BASE_TEST_SIMPLE_TEST_CLOCK_H_
#define BASE_TEST_SIMPLE_TEST_CLOCK_H_

#include "base/synchronization/lock.h"
#include "base/time/clock.h"
#include "base/time/tick_clock.h"

namespace base {

class SimpleTestClock : public Clock {
 public:
  SimpleTestClock() = default;
  Time Now() const override;
  void Advance(TimeDelta delta);
  void SetNow(Time now);

 private:
  mutable Lock lock_;
  Time now_ GUARDED_BY(lock_);
};

class SimpleTestTickClock : public TickClock {
 public:
  SimpleTestTickClock() = default;
  TimeTicks NowTicks() const override;
  void Advance(TimeDelta delta);
  void SetNowTicks(TimeTicks ticks);

 private:
  mutable Lock lock_;
  TimeTicks now_ticks_ GUARDED_BY(lock_);
};

}  // namespace base

#endif  // BASE_TEST_SIMPLE_TEST_CLOCK_H_
