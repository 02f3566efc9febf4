// An event that happens once; tasks posted to it run when it is signalled, or
// at once if it already was. Destroying an unsignalled event drops its tasks
// unrun.
//
//   base::OneShotEvent ready_;
//   ready_.Post(FROM_HERE, base::BindOnce(&Applier::Apply, weak_this));
//   ...
//   ready_.Signal();
//
// Tasks run on the runner given to Post (by default the posting sequence's),
// in posting order for one runner, never within Post or Signal themselves.
// Threading: used on one sequence (checked).

#ifndef BASE_ONE_SHOT_EVENT_H_
#define BASE_ONE_SHOT_EVENT_H_

#include <vector>

#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/scoped_refptr.h"
#include "base/sequence_checker.h"
#include "base/task/sequenced_task_runner.h"

namespace base {

class OneShotEvent {
 public:
  OneShotEvent();
  // An event that starts signalled when `signaled` is true.
  explicit OneShotEvent(bool signaled);
  OneShotEvent(const OneShotEvent&) = delete;
  OneShotEvent& operator=(const OneShotEvent&) = delete;
  ~OneShotEvent();

  bool is_signaled() const;

  // REQUIRES: not signalled yet (checked).
  void Signal();

  void Post(const Location& from_here,
            OnceClosure task,
            scoped_refptr<SequencedTaskRunner> runner =
                SequencedTaskRunner::GetCurrentDefault()) const;

 private:
  struct PendingTask {
    Location from_here;
    OnceClosure task;
    scoped_refptr<SequencedTaskRunner> runner;
  };

  bool signaled_ = false;
  // Mutable: posting does not change the event itself.
  mutable std::vector<PendingTask> pending_;
  SEQUENCE_CHECKER(sequence_checker_);
};

}  // namespace base

#endif  // BASE_ONE_SHOT_EVENT_H_
