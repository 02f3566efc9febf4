// A one-shot timer due at a wall-clock time rather than after a delay.
//
//   base::WallClockTimer expiry_timer_;
//   expiry_timer_.Start(FROM_HERE, expiration_time, this, &Store::Expire);
//
// It waits on TimeTicks for (desired - clock->Now()) and, when that comes due,
// checks the wall clock again: if the clock was set back it waits for the
// rest, so the task never runs before `desired_run_time` by the clock.
// Threading: as OneShotTimer.

#ifndef BASE_TIMER_WALL_CLOCK_TIMER_H_
#define BASE_TIMER_WALL_CLOCK_TIMER_H_

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/time/clock.h"
#include "base/time/default_clock.h"
#include "base/time/tick_clock.h"
#include "base/time/time.h"
#include "base/timer/timer.h"

namespace base {

class WallClockTimer {
 public:
  WallClockTimer();
  WallClockTimer(const Clock* clock, const TickClock* tick_clock);
  WallClockTimer(const WallClockTimer&) = delete;
  WallClockTimer& operator=(const WallClockTimer&) = delete;
  ~WallClockTimer();

  void Start(const Location& posted_from,
             Time desired_run_time,
             OnceClosure user_task);
  template <class Receiver>
  void Start(const Location& posted_from,
             Time desired_run_time,
             Receiver* receiver,
             void (Receiver::*method)()) {
    Start(posted_from, desired_run_time,
          BindOnce(method, Unretained(receiver)));
  }

  void Stop();
  bool IsRunning() const;
  Time desired_run_time() const { return desired_run_time_; }

 private:
  void Arm();
  void OnTimerFired();

  const Clock* const clock_;
  OneShotTimer timer_;
  Location posted_from_;
  Time desired_run_time_;
  OnceClosure user_task_;
};

}  // namespace base

#endif  // BASE_TIMER_WALL_CLOCK_TIMER_H_
