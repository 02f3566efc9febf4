/*
 * Keeps the deadline and the task itself and gives the inner one-shot timer only a callback, which
 * on each wake either arms the timer again for the time left or runs the task.
 */
#include "base/timer/wall_clock_timer.h"

#include <utility>

namespace base {

WallClockTimer::WallClockTimer() : WallClockTimer(nullptr, nullptr) {}

WallClockTimer::WallClockTimer(const Clock* clock, const TickClock* tick_clock)
    : clock_(clock ? clock : DefaultClock::GetInstance()), timer_(tick_clock) {}

WallClockTimer::~WallClockTimer() = default;

void WallClockTimer::Start(const Location& posted_from, Time desired_run_time,
                           OnceClosure user_task) {
  posted_from_ = posted_from;
  desired_run_time_ = desired_run_time;
  user_task_ = std::move(user_task);
  Arm();
}

void WallClockTimer::Arm() {
  // A deadline already past gives a zero delay, so the task still runs from the timer and not
  // inside Start().
  TimeDelta delay = std::max(TimeDelta(), desired_run_time_ - clock_->Now());
  timer_.Start(posted_from_, delay,
               BindOnce(&WallClockTimer::OnTimerFired, Unretained(this)));
}

void WallClockTimer::OnTimerFired() {
  if (clock_->Now() < desired_run_time_) {
    Arm();
    return;
  }
  // The deadline and task are cleared before the run, so the task may call Start() again without
  // its new values being overwritten.
  desired_run_time_ = Time();
  OnceClosure task = std::move(user_task_);
  std::move(task).Run();
}

void WallClockTimer::Stop() {
  timer_.Stop();
  user_task_.Reset();
  desired_run_time_ = Time();
}

bool WallClockTimer::IsRunning() const {
  return timer_.IsRunning();
}

}  // namespace base
