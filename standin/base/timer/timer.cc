/*
 * Runs closures after a delay by posting tasks to a sequenced task runner. Starting a timer stores
 * the closure, withdraws an earlier posted task and posts a new one bound to a weak pointer; when
 * that task arrives, RunScheduledTask() checks the due time and hands over to the subclass.
 * Cancelling means invalidating weak pointers: the posted task stays in its queue but does
 * nothing. The subclasses differ in what happens to the closure and the schedule once the delay
 * expires. The running state and due time are unlocked, so calls must stay on one sequence.
 */
#include "base/timer/timer.h"

#include <utility>

#include "base/check.h"

namespace base {
namespace internal {

TimerBase::TimerBase(const TickClock* tick_clock) : tick_clock_(tick_clock) {
  // A timer may be made on one sequence and used on another; it binds on
  // first use.
  DETACH_FROM_SEQUENCE(sequence_checker_);
}

// Records the location and delay without scheduling anything, so a later Reset() has a delay to
// use.
TimerBase::TimerBase(const Location& posted_from,
                     TimeDelta delay,
                     const TickClock* tick_clock)
    : TimerBase(tick_clock) {
  posted_from_ = posted_from;
  delay_ = delay;
}

// Invalidates the posted task but does not go through Stop(), so OnStop() is not called; the
// subclass part is already destroyed by now.
TimerBase::~TimerBase() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  AbandonScheduledTask();
}

bool TimerBase::IsRunning() const {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  return is_running_;
}

void TimerBase::SetTaskRunner(scoped_refptr<SequencedTaskRunner> task_runner) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  // A pending task would stay on the old runner, so the runner can change only while the timer is
  // idle.
  CHECK(!is_running_) << "SetTaskRunner on a running timer";
  task_runner_ = std::move(task_runner);
}

TimeTicks TimerBase::Now() const {
  return tick_clock_ ? tick_clock_->NowTicks() : TimeTicks::Now();
}

void TimerBase::StartInternal(const Location& posted_from, TimeDelta delay) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  posted_from_ = posted_from;
  delay_ = delay;
  // Must come before ScheduleTask(): invalidating afterwards would cancel the new task too.
  // Restarting a running timer therefore replaces its pending run.
  AbandonScheduledTask();
  ScheduleTask(delay);
}

void TimerBase::ScheduleTask(TimeDelta delay) {
  is_running_ = true;
  // The due time is kept apart from the posted delay so that RunScheduledTask() can tell an early
  // arrival.
  desired_run_time_ = Now() + delay;
  scoped_refptr<SequencedTaskRunner> runner =
      task_runner_ ? task_runner_ : SequencedTaskRunner::GetCurrentDefault();
  runner->PostDelayedTask(
      posted_from_,
      BindOnce(&TimerBase::RunScheduledTask, weak_factory_.GetWeakPtr()),
      delay);
}

void TimerBase::AbandonScheduledTask() {
  weak_factory_.InvalidateWeakPtrs();
}

void TimerBase::Stop() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  is_running_ = false;
  desired_run_time_ = TimeTicks();
  AbandonScheduledTask();
  // Called last, when the timer already reads as stopped and its posted task is withdrawn.
  OnStop();
}

// Counts the full stored delay again from now, whether or not the timer is running. A closure is
// required, because there would be nothing to run on expiry.
void TimerBase::Reset() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  CHECK(HasUserTask()) << "Reset() of a timer that was never started";
  AbandonScheduledTask();
  ScheduleTask(delay_);
}

void TimerBase::RunScheduledTask() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  if (!is_running_) {
    return;
  }
  // A task may come due early when its runner's clock differs from ours.
  TimeTicks now = Now();
  if (now < desired_run_time_) {
    // If the due time is 12 s and the clock reads 11.5 s, the task is posted again for 0.5 s.
    // ScheduleTask() recomputes the due time from a later clock reading, so the original is put
    // back to keep it from drifting.
    TimeTicks desired = desired_run_time_;
    ScheduleTask(desired - now);
    desired_run_time_ = desired;
    return;
  }
  OnScheduledTaskInvoked();
}

}  // namespace internal

OneShotTimer::OneShotTimer() : OneShotTimer(nullptr) {}
OneShotTimer::OneShotTimer(const TickClock* tick_clock)
    : internal::TimerBase(tick_clock) {}
OneShotTimer::~OneShotTimer() = default;

void OneShotTimer::Start(const Location& posted_from, TimeDelta delay,
                         OnceClosure user_task) {
  CHECK(user_task) << "a timer needs a task";
  // Safe to store first, because StartInternal() abandons the old task without calling OnStop(),
  // which would clear this closure.
  user_task_ = std::move(user_task);
  StartInternal(posted_from, delay);
}

void OneShotTimer::FireNow() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  CHECK(IsRunning()) << "FireNow() of a timer that is not running";
  // Withdraws the posted run, then takes the same path as a normal expiry.
  AbandonScheduledTask();
  OnScheduledTaskInvoked();
}

void OneShotTimer::OnScheduledTaskInvoked() {
  // Not running while the task runs, so the task may restart the timer.
  OnceClosure task = std::move(user_task_);
  // The closure has to be moved out before this call, since Stop() reaches OnStop(), which resets
  // user_task_. No member is touched after Run(), so the closure may also delete the timer.
  internal::TimerBase::Stop();
  std::move(task).Run();
}

void OneShotTimer::OnStop() {
  // Releases whatever the closure holds as soon as the timer stops.
  user_task_.Reset();
}

RepeatingTimer::RepeatingTimer() : RepeatingTimer(nullptr) {}
RepeatingTimer::RepeatingTimer(const TickClock* tick_clock)
    : internal::TimerBase(tick_clock) {}
RepeatingTimer::~RepeatingTimer() = default;

void RepeatingTimer::Start(const Location& posted_from, TimeDelta delay,
                           RepeatingClosure user_task) {
  CHECK(user_task) << "a timer needs a task";
  user_task_ = std::move(user_task);
  StartInternal(posted_from, delay);
}

void RepeatingTimer::OnScheduledTaskInvoked() {
  // Scheduled before the task runs, so the interval counts from the start of the run: with a 10 s
  // delay and a 3 s task, the next run is due 7 s after the task ends. It also lets the task call
  // Stop() and have that cancel the next run.
  ScheduleTask(GetCurrentDelay());
  // A copy: the task may Start() the timer with another one.
  RepeatingClosure task = user_task_;
  task.Run();
}

RetainingOneShotTimer::RetainingOneShotTimer()
    : RetainingOneShotTimer(nullptr) {}
RetainingOneShotTimer::RetainingOneShotTimer(const TickClock* tick_clock)
    : internal::TimerBase(tick_clock) {}
// Stores everything but posts nothing; the timer stays idle until Reset() or Start().
RetainingOneShotTimer::RetainingOneShotTimer(const Location& posted_from,
                                             TimeDelta delay,
                                             RepeatingClosure user_task,
                                             const TickClock* tick_clock)
    : internal::TimerBase(posted_from, delay, tick_clock),
      user_task_(std::move(user_task)) {
  // Tests the member, because the parameter has been moved from.
  CHECK(user_task_) << "a timer needs a task";
}
RetainingOneShotTimer::~RetainingOneShotTimer() = default;

void RetainingOneShotTimer::Start(const Location& posted_from, TimeDelta delay,
                                  RepeatingClosure user_task) {
  CHECK(user_task) << "a timer needs a task";
  user_task_ = std::move(user_task);
  StartInternal(posted_from, delay);
}

void RetainingOneShotTimer::OnScheduledTaskInvoked() {
  // Stops first so that the task sees an idle timer and may Reset() it. The closure is read after
  // this call, so it must survive Stop(), unlike in OneShotTimer.
  internal::TimerBase::Stop();
  // The local copy keeps the closure alive if the task restarts the timer with another one or
  // destroys it.
  RepeatingClosure task = user_task_;
  task.Run();
}

}  // namespace base
