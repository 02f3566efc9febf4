/*
 * Repeats a task with a single one-shot timer. Schedule() arms it, Run() hands the task a closure,
 * and running that closure arms the timer again, so a task that drops its closure ends the cycle.
 */
#include "components/component_updater/timer_update_scheduler.h"

#include "base/functional/bind.h"
#include "base/location.h"

namespace component_updater {

TimerUpdateScheduler::TimerUpdateScheduler() = default;

TimerUpdateScheduler::~TimerUpdateScheduler() = default;

void TimerUpdateScheduler::Schedule(base::TimeDelta initial_delay,
                                    base::TimeDelta delay,
                                    const UserTask& user_task,
                                    const OnStopTaskCallback& on_stop) {
  // A closure handed out under the earlier schedule must not restart the timer once the new one is
  // set.
  weak_factory_.InvalidateWeakPtrs();
  delay_ = delay;
  user_task_ = user_task;
  on_stop_ = on_stop;
  timer_.Start(FROM_HERE, initial_delay,
               base::BindOnce(&TimerUpdateScheduler::Run,
                              weak_factory_.GetWeakPtr()));
}

void TimerUpdateScheduler::Stop() {
  // Stopping the timer is not enough: an unfinished task still holds a closure that would start it
  // again.
  weak_factory_.InvalidateWeakPtrs();
  timer_.Stop();
  if (on_stop_) {
    on_stop_.Run();
  }
}

void TimerUpdateScheduler::Run() {
  user_task_.Run(base::BindOnce(&TimerUpdateScheduler::OnFinished,
                                weak_factory_.GetWeakPtr()));
}

void TimerUpdateScheduler::OnFinished() {
  // Counted from the finish: with a 60-minute delay, a run that takes 5 minutes puts the starts 65
  // minutes apart.
  timer_.Start(FROM_HERE, delay_,
               base::BindOnce(&TimerUpdateScheduler::Run,
                              weak_factory_.GetWeakPtr()));
}

}  // namespace component_updater
