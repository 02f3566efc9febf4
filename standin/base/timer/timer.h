// Timers that run a task on the current sequence after a delay.
//
//   base::OneShotTimer save_timer_;
//   save_timer_.Start(FROM_HERE, base::Seconds(10), this, &Store::Save);
//   base::RepeatingTimer poll_;
//   poll_.Start(FROM_HERE, base::Minutes(1), base::BindRepeating(&Poll));
//
// Start() replaces any pending run; Stop() (or destruction) cancels it;
// Reset() restarts the delay. A one-shot timer is not running while its task
// runs, so the task may start it again. A repeating timer schedules its next
// run (delay from now) before running the task, so the task may Stop() it.
// Delays follow TimeTicks, so a test's mock time drives them.
//
// Threading: use a timer on one sequence (checked); it posts to that
// sequence's default task runner unless SetTaskRunner() named another.

#ifndef BASE_TIMER_TIMER_H_
#define BASE_TIMER_TIMER_H_

#include "base/functional/bind.h"
#include "base/functional/callback.h"
#include "base/location.h"
#include "base/memory/weak_ptr.h"
#include "base/sequence_checker.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/tick_clock.h"
#include "base/time/time.h"

namespace base {

namespace internal {

class TimerBase {
 public:
  TimerBase(const TimerBase&) = delete;
  TimerBase& operator=(const TimerBase&) = delete;
  virtual ~TimerBase();

  bool IsRunning() const;
  TimeDelta GetCurrentDelay() const { return delay_; }
  // When the pending run is due; null when not running.
  TimeTicks desired_run_time() const { return desired_run_time_; }

  // REQUIRES: not running (checked).
  void SetTaskRunner(scoped_refptr<SequencedTaskRunner> task_runner);

  void Stop();
  // Restarts the delay of a started timer.
  void Reset();

 protected:
  explicit TimerBase(const TickClock* tick_clock);
  // A timer that knows its delay before it starts (Reset() starts it).
  TimerBase(const Location& posted_from,
            TimeDelta delay,
            const TickClock* tick_clock);

  void StartInternal(const Location& posted_from, TimeDelta delay);
  // Called when the scheduled run comes due.
  virtual void OnScheduledTaskInvoked() = 0;
  virtual bool HasUserTask() const = 0;
  virtual void OnStop() {}

  TimeTicks Now() const;
  void ScheduleTask(TimeDelta delay);
  void AbandonScheduledTask();

  SEQUENCE_CHECKER(sequence_checker_);

 private:
  void RunScheduledTask();

  const TickClock* const tick_clock_;
  scoped_refptr<SequencedTaskRunner> task_runner_;
  Location posted_from_;
  TimeDelta delay_;
  TimeTicks desired_run_time_;
  bool is_running_ = false;
  WeakPtrFactory<TimerBase> weak_factory_{this};
};

}  // namespace internal

class OneShotTimer : public internal::TimerBase {
 public:
  OneShotTimer();
  explicit OneShotTimer(const TickClock* tick_clock);
  ~OneShotTimer() override;

  void Start(const Location& posted_from,
             TimeDelta delay,
             OnceClosure user_task);
  template <class Receiver>
  void Start(const Location& posted_from,
             TimeDelta delay,
             Receiver* receiver,
             void (Receiver::*method)()) {
    Start(posted_from, delay, BindOnce(method, Unretained(receiver)));
  }

  // Runs the pending task now. REQUIRES: running (checked).
  void FireNow();

 private:
  void OnScheduledTaskInvoked() override;
  bool HasUserTask() const override { return !user_task_.is_null(); }
  void OnStop() override;

  OnceClosure user_task_;
};

class RepeatingTimer : public internal::TimerBase {
 public:
  RepeatingTimer();
  explicit RepeatingTimer(const TickClock* tick_clock);
  ~RepeatingTimer() override;

  void Start(const Location& posted_from,
             TimeDelta delay,
             RepeatingClosure user_task);
  template <class Receiver>
  void Start(const Location& posted_from,
             TimeDelta delay,
             Receiver* receiver,
             void (Receiver::*method)()) {
    Start(posted_from, delay, BindRepeating(method, Unretained(receiver)));
  }

  const RepeatingClosure& user_task() const { return user_task_; }

 private:
  void OnScheduledTaskInvoked() override;
  bool HasUserTask() const override { return !user_task_.is_null(); }

  RepeatingClosure user_task_;
};

// A one-shot timer that keeps its task after running, so Reset() runs it
// again later.
class RetainingOneShotTimer : public internal::TimerBase {
 public:
  RetainingOneShotTimer();
  explicit RetainingOneShotTimer(const TickClock* tick_clock);
  // Keeps `user_task` and `delay` without starting; Reset() starts it.
  RetainingOneShotTimer(const Location& posted_from,
                        TimeDelta delay,
                        RepeatingClosure user_task,
                        const TickClock* tick_clock = nullptr);
  ~RetainingOneShotTimer() override;

  void Start(const Location& posted_from,
             TimeDelta delay,
             RepeatingClosure user_task);
  template <class Receiver>
  void Start(const Location& posted_from,
             TimeDelta delay,
             Receiver* receiver,
             void (Receiver::*method)()) {
    Start(posted_from, delay, BindRepeating(method, Unretained(receiver)));
  }

 private:
  void OnScheduledTaskInvoked() override;
  bool HasUserTask() const override { return !user_task_.is_null(); }

  RepeatingClosure user_task_;
};

}  // namespace base

#endif  // BASE_TIMER_TIMER_H_
