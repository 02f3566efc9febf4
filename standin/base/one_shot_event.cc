/*
 * Queues tasks until Signal, then hands them to their runners in posting order; once signalled,
 * Post passes a task straight on. The flag is set before the queue is drained, so a later Post
 * cannot add to a queue that nothing will empty.
 */
#include "base/one_shot_event.h"

#include <utility>

#include "base/check.h"

namespace base {

OneShotEvent::OneShotEvent() = default;

OneShotEvent::OneShotEvent(bool signaled) : signaled_(signaled) {}

OneShotEvent::~OneShotEvent() = default;

bool OneShotEvent::is_signaled() const {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  return signaled_;
}

void OneShotEvent::Signal() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  CHECK(!signaled_) << "OneShotEvent signalled twice";
  signaled_ = true;
  // Posted, not run: a task may destroy this event.
  std::vector<PendingTask> pending;
  pending.swap(pending_);
  for (PendingTask& p : pending) {
    p.runner->PostTask(p.from_here, std::move(p.task));
  }
}

void OneShotEvent::Post(const Location& from_here,
                        OnceClosure task,
                        scoped_refptr<SequencedTaskRunner> runner) const {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  // Checked even when the task is just queued, so a null runner fails in the call that passed it
  // and not later in Signal.
  CHECK(runner);
  if (signaled_) {
    runner->PostTask(from_here, std::move(task));
  } else {
    pending_.push_back({from_here, std::move(task), std::move(runner)});
  }
}

}  // namespace base
