// An UpdateScheduler on the sequence's timers: the first run after the
// initial delay, each later one a period after the previous run finished.
//
// Threading: one sequence; destruction stops it.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_TIMER_UPDATE_SCHEDULER_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_TIMER_UPDATE_SCHEDULER_H_

#include "base/memory/weak_ptr.h"
#include "base/timer/timer.h"
#include "components/component_updater/update_scheduler.h"

namespace component_updater {

class TimerUpdateScheduler : public UpdateScheduler {
 public:
  TimerUpdateScheduler();
  TimerUpdateScheduler(const TimerUpdateScheduler&) = delete;
  TimerUpdateScheduler& operator=(const TimerUpdateScheduler&) = delete;
  ~TimerUpdateScheduler() override;

  // UpdateScheduler:
  void Schedule(base::TimeDelta initial_delay,
                base::TimeDelta delay,
                const UserTask& user_task,
                const OnStopTaskCallback& on_stop) override;
  void Stop() override;

 private:
  void Run();
  void OnFinished();

  base::OneShotTimer timer_;
  base::TimeDelta delay_;
  UserTask user_task_;
  OnStopTaskCallback on_stop_;
  base::WeakPtrFactory<TimerUpdateScheduler> weak_factory_{this};
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_TIMER_UPDATE_SCHEDULER_H_
