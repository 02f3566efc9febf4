// Runs a task after an initial delay and then periodically; the task says
// when it has finished through the closure it is given.
//
//   scheduler->Schedule(base::Minutes(1), base::Minutes(60),
//                       base::BindRepeating(&Check), base::DoNothing());
//
// Threading: one sequence.

#ifndef STANDIN_COMPONENTS_COMPONENT_UPDATER_UPDATE_SCHEDULER_H_
#define STANDIN_COMPONENTS_COMPONENT_UPDATER_UPDATE_SCHEDULER_H_

#include "base/functional/callback.h"
#include "base/time/time.h"

namespace component_updater {

class UpdateScheduler {
 public:
  using UserTask = base::RepeatingCallback<void(base::OnceClosure on_finished)>;
  using OnStopTaskCallback = base::RepeatingCallback<void()>;

  virtual ~UpdateScheduler() = default;

  // Replaces an earlier schedule.
  virtual void Schedule(base::TimeDelta initial_delay,
                        base::TimeDelta delay,
                        const UserTask& user_task,
                        const OnStopTaskCallback& on_stop) = 0;
  virtual void Stop() = 0;
};

}  // namespace component_updater

#endif  // STANDIN_COMPONENTS_COMPONENT_UPDATER_UPDATE_SCHEDULER_H_
