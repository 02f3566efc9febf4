/*
 * Exercises the one-shot, repeating, retaining and wall-clock timers, along with delayed tasks and
 * replies from the thread pool. All but the last test share a fixture with mock time, where the
 * clock moves when a test fast-forwards it or when a run loop has nothing ready to run, so days of
 * delay cost no real waiting. A typical test starts a timer whose lambda changes a local, moves
 * the clock, then checks the local. The lambdas capture by reference, so those locals must outlive
 * any run still pending.
 */
#include "base/timer/timer.h"

#include <atomic>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/task/thread_pool.h"
#include "base/test/bind.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "base/timer/wall_clock_timer.h"

namespace base {
namespace {

class MockTimeTest : public testing::Test {
 protected:
  // Supplies the clock and the default task runner that the timers post to. As a fixture member it
  // exists before the test body starts and outlives the body's locals.
  test::TaskEnvironment task_environment_{
      test::TaskEnvironment::TimeSource::MOCK_TIME};
};

TEST_F(MockTimeTest, FastForwardRunsDelayedTasksAtTheirTimes) {
  const TimeTicks start = TimeTicks::Now();
  const Time wall_start = Time::Now();
  std::vector<TimeDelta> seen;
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  // Posted out of order, so the order of `seen` shows that due time decides, not posting order.
  for (int s : {30, 10, 20}) {
    main->PostDelayedTask(FROM_HERE, BindLambdaForTesting([&] {
                            seen.push_back(TimeTicks::Now() - start);
                          }),
                          Seconds(s));
  }
  // Ends between two due times: only the 10 s task has run, yet the clock rests at 15 s.
  task_environment_.FastForwardBy(Seconds(15));
  EXPECT_EQ(seen, (std::vector<TimeDelta>{Seconds(10)}));
  EXPECT_EQ(TimeTicks::Now() - start, Seconds(15));
  EXPECT_EQ(Time::Now() - wall_start, Seconds(15));
  // Goes from 15 s to 30 s; the task due exactly at the end of the span runs too.
  task_environment_.FastForwardBy(Seconds(15));
  EXPECT_EQ(seen,
            (std::vector<TimeDelta>{Seconds(10), Seconds(20), Seconds(30)}));
  EXPECT_EQ(task_environment_.GetMockClock()->Now() - wall_start, Seconds(30));
}

TEST_F(MockTimeTest, OneShotTimerFiresOnceAndStopCancels) {
  int fired = 0;
  OneShotTimer timer;
  timer.Start(FROM_HERE, Seconds(10), BindLambdaForTesting([&] { ++fired; }));
  EXPECT_TRUE(timer.IsRunning());
  task_environment_.FastForwardBy(Seconds(9));
  EXPECT_EQ(fired, 0);
  // 9 s + 1 s reaches the due time exactly, which is enough to fire.
  task_environment_.FastForwardBy(Seconds(1));
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timer.IsRunning());
  task_environment_.FastForwardBy(Minutes(1));
  EXPECT_EQ(fired, 1);

  timer.Start(FROM_HERE, Seconds(5), BindLambdaForTesting([&] { ++fired; }));
  timer.Stop();
  task_environment_.FastForwardBy(Minutes(1));
  EXPECT_EQ(fired, 1);
  // Neither the run that fired nor the one that was stopped may still count as pending.
  EXPECT_EQ(task_environment_.GetPendingMainThreadTaskCount(), 0u);
}

TEST_F(MockTimeTest, ResetAndRestartPushTheDeadlineBack) {
  int fired = 0;
  OneShotTimer timer;
  timer.Start(FROM_HERE, Seconds(10), BindLambdaForTesting([&] { ++fired; }));
  task_environment_.FastForwardBy(Seconds(8));
  // Called at 8 s, this moves the due time from 10 s to 18 s. The check at 16 s is past the first
  // deadline and still sees no run.
  timer.Reset();
  task_environment_.FastForwardBy(Seconds(8));
  EXPECT_EQ(fired, 0);
  task_environment_.FastForwardBy(Seconds(2));
  EXPECT_EQ(fired, 1);

  // The task may start the timer again.
  int chained = 0;
  // Declared before `chain` and assigned after it, so the lambda can name both itself and the
  // timer.
  std::function<void()> again;
  OneShotTimer chain;
  again = [&] {
    // Runs 1 and 2 start the timer again and run 3 does not. Without this bound, fast-forwarding
    // until no tasks remain would never finish.
    if (++chained < 3) {
      chain.Start(FROM_HERE, Seconds(1), BindLambdaForTesting(again));
    }
  };
  chain.Start(FROM_HERE, Seconds(1), BindLambdaForTesting(again));
  task_environment_.FastForwardUntilNoTasksRemain();
  EXPECT_EQ(chained, 3);
}

TEST_F(MockTimeTest, RepeatingTimerFiresEveryPeriodUntilStopped) {
  RepeatingTimer timer;
  int ticks = 0;
  timer.Start(FROM_HERE, Seconds(2), BindLambdaForTesting([&] {
                // Stops from inside the timer's own task, when the sixth run is already scheduled
                // and has to be cancelled.
                if (++ticks == 5) {
                  timer.Stop();
                }
              }));
  // Runs fall at 2, 4 and 6 s. The next step adds those at 8 and 10 s, then nothing for the rest
  // of the hour.
  task_environment_.FastForwardBy(Seconds(7));
  EXPECT_EQ(ticks, 3);
  task_environment_.FastForwardBy(Hours(1));
  EXPECT_EQ(ticks, 5);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(MockTimeTest, RetainingTimerRunsAgainAfterReset) {
  RetainingOneShotTimer timer;
  int fired = 0;
  timer.Start(FROM_HERE, Seconds(1), BindLambdaForTesting([&] { ++fired; }));
  task_environment_.FastForwardBy(Seconds(1));
  // Relies on the task and the 1 s delay kept from Start().
  timer.Reset();
  task_environment_.FastForwardBy(Seconds(1));
  EXPECT_EQ(fired, 2);
}

TEST_F(MockTimeTest, RetainingTimerMadeWithItsTaskWaitsForReset) {
  int fired = 0;
  RetainingOneShotTimer timer(FROM_HERE, Milliseconds(400),
                              BindLambdaForTesting([&] { ++fired; }));
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.GetCurrentDelay(), Milliseconds(400));
  task_environment_.FastForwardBy(Seconds(1));
  EXPECT_EQ(fired, 0);
  timer.Reset();
  // One millisecond short of the delay, which shows that it counts from Reset() and not from
  // construction.
  task_environment_.FastForwardBy(Milliseconds(399));
  EXPECT_EQ(fired, 0);
  task_environment_.FastForwardBy(Milliseconds(1));
  EXPECT_EQ(fired, 1);
}

TEST_F(MockTimeTest, TimerMethodFormAndFireNow) {
  struct Receiver {
    void OnTimer() { ++calls; }
    int calls = 0;
  } receiver;
  OneShotTimer timer;
  // The receiver is bound unretained, so it must outlive a pending run; declared before the timer,
  // it is destroyed after it.
  timer.Start(FROM_HERE, Days(1), &receiver, &Receiver::OnTimer);
  // Runs the task inside this call: the clock has not moved, though the delay is a day.
  timer.FireNow();
  EXPECT_EQ(receiver.calls, 1);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(MockTimeTest, WallClockTimerFiresAtTheWallTime) {
  WallClockTimer timer;
  Time fired_at;
  const Time due = Time::Now() + Hours(3);
  timer.Start(FROM_HERE, due, BindLambdaForTesting([&] { fired_at = Time::Now(); }));
  task_environment_.FastForwardBy(Hours(2));
  EXPECT_TRUE(fired_at.is_null());
  task_environment_.FastForwardBy(Hours(1));
  // Exact equality holds because mock time stands at the due time while the task runs.
  EXPECT_EQ(fired_at, due);
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(MockTimeTest, RunLoopJumpsToTheNextTaskWhenIdle) {
  const TimeTicks start = TimeTicks::Now();
  RunLoop run_loop;
  // This is the only task, so the idle loop moves the clock straight to it.
  SingleThreadTaskRunner::GetCurrentDefault()->PostDelayedTask(
      FROM_HERE, run_loop.QuitClosure(), Days(2));
  run_loop.Run();  // Returns at once in real time.
  EXPECT_EQ(TimeTicks::Now() - start, Days(2));
}

TEST_F(MockTimeTest, PoolDelayedTasksAndTimersOnPoolSequencesFollowMockTime) {
  const TimeTicks start = TimeTicks::Now();
  scoped_refptr<SequencedTaskRunner> runner =
      ThreadPool::CreateSequencedTaskRunner({MayBlock()});
  // Written on a pool thread and read here, hence atomic; -1 means the task has not run.
  std::atomic<int64_t> ran_at_us{-1};
  runner->PostDelayedTask(FROM_HERE, BindLambdaForTesting([&] {
                            ran_at_us = (TimeTicks::Now() - start).InMicroseconds();
                          }),
                          Minutes(5));
  task_environment_.FastForwardBy(Minutes(4));
  EXPECT_EQ(ran_at_us, -1);
  task_environment_.FastForwardBy(Minutes(1));
  EXPECT_EQ(ran_at_us, Minutes(5).InMicroseconds());

  // A timer owned by a pool sequence, fired through mock time.
  std::atomic<int> fired{0};
  // Held by pointer so that it can be handed over for deletion on the pool sequence.
  auto timer = std::make_unique<OneShotTimer>();
  // Start() has to run on the pool sequence, because the timer posts to the default runner of the
  // sequence that uses it.
  runner->PostTask(FROM_HERE, BindLambdaForTesting([&] {
                     timer->Start(FROM_HERE, Seconds(30),
                                  BindLambdaForTesting([&] { ++fired; }));
                   }));
  // Counts on the posted Start() running before the clock moves, so that the run falls due within
  // these 30 s.
  task_environment_.FastForwardBy(Seconds(30));
  EXPECT_EQ(fired, 1);
  // The timer is bound to the pool sequence, so it is destroyed there; the drain below lets that
  // happen before the test ends.
  runner->DeleteSoon(FROM_HERE, std::move(timer));
  task_environment_.RunUntilIdle();
}

TEST_F(MockTimeTest, ReplyFromThePoolReachesAWaitingRunLoop) {
  test::TestFuture<int> future;
  ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, BindOnce([] { return 7; }), future.GetCallback());
  // Runs a loop until the reply has carried the pool's 7 back to this sequence.
  EXPECT_EQ(future.Get(), 7);
}

TEST(SystemTimeTimerTest, RealTimersFire) {
  test::TaskEnvironment task_environment;
  RunLoop run_loop;
  OneShotTimer timer;
  const TimeTicks start = TimeTicks::Now();
  timer.Start(FROM_HERE, Milliseconds(20), run_loop.QuitClosure());
  run_loop.Run();
  // Only a lower bound: on a busy machine a real timer may fire late, but it must not fire early.
  EXPECT_GE(TimeTicks::Now() - start, Milliseconds(20));
}

}  // namespace
}  // namespace base
