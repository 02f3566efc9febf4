/*
 * Tests ordering, replies, shutdown and sequence checks across the thread pool, thread-bound
 * runners and run loops. The fixture tests use a TaskEnvironment: they post work, drive it with
 * RunUntilIdle(), a RunLoop or a TestFuture, then compare what was recorded. The pool tests build
 * their own ThreadPoolInstance instead, to control when workers may run and when the pool stops.
 * Many tasks capture test locals by reference, so they must have run, or be unable to run, before
 * the test returns.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "base/run_loop.h"
#include "base/sequence_checker.h"
#include "base/synchronization/lock.h"
#include "base/synchronization/waitable_event.h"
#include "base/task/bind_post_task.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/single_thread_task_executor.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/task/thread_pool/thread_pool_core.h"
#include "base/task/thread_pool/thread_pool_instance.h"
#include "base/test/bind.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "base/threading/scoped_blocking_call.h"
#include "base/threading/thread.h"

namespace base {
namespace {

// Records the order tasks ran in; used from one sequence at a time.
class OrderRecorder {
 public:
  // Runs on pool workers as well as on the main thread, hence the lock.
  void Record(int i) {
    AutoLock guard(lock_);
    order_.push_back(i);
  }
  // Returns a copy made under the lock, so the caller compares a fixed snapshot.
  std::vector<int> order() {
    AutoLock guard(lock_);
    return order_;
  }

 private:
  Lock lock_;
  std::vector<int> order_ GUARDED_BY(lock_);
};

// Builds the expected order for tasks numbered from zero: Iota(3) gives {0, 1, 2}, and zero gives
// an empty vector.
std::vector<int> Iota(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) {
    v.push_back(i);
  }
  return v;
}

// GoogleTest builds a new fixture object for each test, so no queue or pending task carries over
// from one test to the next.
class TaskRunnerTest : public testing::Test {
 protected:
  test::TaskEnvironment task_environment_;
};

// Overlap shows up through the counter: fetch_add returns the value before the add, so anything
// but 0 means another task is between its add and its subtract.
TEST_F(TaskRunnerTest, SequencedRunnerRunsInPostOrderOneAtATime) {
  scoped_refptr<SequencedTaskRunner> runner =
      ThreadPool::CreateSequencedTaskRunner({MayBlock()});
  OrderRecorder recorder;
  std::atomic<int> concurrent{0};
  std::atomic<bool> overlapped{false};
  constexpr int kTasks = 200;
  for (int i = 0; i < kTasks; ++i) {
    // The index is captured by value because the loop changes it; the other captures are
    // references, valid because RunUntilIdle() below drains the runner before they go out of
    // scope.
    runner->PostTask(FROM_HERE, BindLambdaForTesting([&, i] {
                       if (concurrent.fetch_add(1) != 0) {
                         overlapped = true;
                       }
                       EXPECT_TRUE(runner->RunsTasksInCurrentSequence());
                       EXPECT_EQ(SequencedTaskRunner::GetCurrentDefault(),
                                 runner);
                       recorder.Record(i);
                       concurrent.fetch_sub(1);
                     }));
  }
  // Posting to a runner does not make the main thread part of its sequence.
  EXPECT_FALSE(runner->RunsTasksInCurrentSequence());
  task_environment_.RunUntilIdle();
  EXPECT_EQ(recorder.order(), Iota(kTasks));
  EXPECT_FALSE(overlapped);
}

// On mock time, so that a slow post (a loaded machine, a sanitizer) cannot
// move one delayed task's deadline past another's.
TEST(TaskRunnerMockTimeTest, MainThreadOrderMixesImmediateAndDueDelayedTasks) {
  test::TaskEnvironment task_environment{
      test::TaskEnvironment::TimeSource::MOCK_TIME};
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  OrderRecorder recorder;
  // Makes a new closure per call. Unretained is enough because the recorder outlives the
  // FastForwardBy() call that runs the tasks.
  auto record = [&](int i) { return BindOnce(&OrderRecorder::Record, Unretained(&recorder), i); };
  // Posts are deliberately out of order. Immediate tasks 0 and 1 run first, then 2 at 10 ms, then
  // 3 and 4, which are both due at 20 ms and so fall back to post order.
  main->PostDelayedTask(FROM_HERE, record(3), Milliseconds(20));
  main->PostTask(FROM_HERE, record(0));
  main->PostDelayedTask(FROM_HERE, record(2), Milliseconds(10));
  main->PostDelayedTask(FROM_HERE, record(4), Milliseconds(20));
  main->PostTask(FROM_HERE, record(1));
  // 30 ms passes the latest deadline of 20 ms, so nothing is left in the queue when the order is
  // compared.
  task_environment.FastForwardBy(Milliseconds(30));
  EXPECT_EQ(recorder.order(), Iota(5));
}

TEST_F(TaskRunnerTest, PostTaskAndReplyComesBackToTheCaller) {
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  test::TestFuture<int> future;
  std::atomic<bool> ran_on_pool{false};
  // The value 42 is produced on a worker, kept by the bound reply, and handed over on the main
  // thread while future.Get() waits.
  ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE, {TaskPriority::BEST_EFFORT},
      BindLambdaForTesting([&] {
        ran_on_pool = !main->BelongsToCurrentThread();
        return 42;
      }),
      BindLambdaForTesting([&](int value) {
        EXPECT_TRUE(main->BelongsToCurrentThread());
        future.SetValue(value);
      }));
  EXPECT_EQ(future.Get(), 42);
  EXPECT_TRUE(ran_on_pool);

  scoped_refptr<SequencedTaskRunner> runner =
      ThreadPool::CreateSequencedTaskRunner({});
  test::TestFuture<void> replied;
  // The empty lambda still makes a non-null closure, which PostTaskAndReply() insists on for both
  // arguments.
  runner->PostTaskAndReply(FROM_HERE, BindOnce([] {}), replied.GetCallback());
  EXPECT_TRUE(replied.Wait());
}

// Counts calls in an int owned by the test, so the count can still be read once the object is
// gone.
class Target {
 public:
  void Hit(int* hits) { ++*hits; }
  WeakPtr<Target> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }

 private:
  WeakPtrFactory<Target> weak_factory_{this};
};

TEST_F(TaskRunnerTest, TasksBoundToInvalidatedWeakPointersDoNotRun) {
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  int hits = 0;
  auto target = std::make_unique<Target>();
  main->PostTask(FROM_HERE, BindOnce(&Target::Hit, target->GetWeakPtr(), &hits));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(hits, 1);
  // Posted while the target lives, due after it is gone.
  main->PostDelayedTask(FROM_HERE,
                        BindOnce(&Target::Hit, target->GetWeakPtr(), &hits),
                        Milliseconds(1));
  // Invalidates the weak pointer bound into the 1 ms task, so that task must come due without
  // calling Hit() and the count stays at 1.
  target.reset();
  RunLoop run_loop;
  // Quits at 5 ms, after the 1 ms deadline, so the loop cannot end before the cancelled task has
  // come due.
  main->PostDelayedTask(FROM_HERE, run_loop.QuitClosure(), Milliseconds(5));
  run_loop.Run();
  EXPECT_EQ(hits, 1);
  // A cancelled task must also leave the queue, not stay there as pending work.
  EXPECT_EQ(task_environment_.GetPendingMainThreadTaskCount(), 0u);
}

TEST_F(TaskRunnerTest, QuitClosureFromAnotherThreadAndBeforeRun) {
  RunLoop early;
  // A quit that comes before Run() has to be remembered; if it were lost, the next line would
  // hang.
  early.Quit();
  early.Run();  // Returns at once.

  RunLoop run_loop;
  // The quit closure runs on a worker while the loop it ends belongs to the main thread.
  ThreadPool::PostTask(FROM_HERE, run_loop.QuitClosure());
  run_loop.Run();

  RepeatingClosure dangling;
  {
    RunLoop gone;
    dangling = gone.QuitClosure();
  }
  dangling.Run();  // Harmless after the loop is gone.
}

// The outer task stays on the stack while its nested loop serves the same main-thread queue, so
// the inner task's event lands between the two outer ones.
TEST_F(TaskRunnerTest, NestedRunLoopRunsOtherTasks) {
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  std::vector<std::string> events;
  main->PostTask(FROM_HERE, BindLambdaForTesting([&] {
                   events.push_back("outer begins");
                   RunLoop nested;
                   main->PostTask(FROM_HERE, BindLambdaForTesting([&] {
                                    EXPECT_TRUE(RunLoop::IsNestedOnCurrentThread());
                                    events.push_back("inner task");
                                    // Capturing the nested loop by reference works because the
                                    // outer task cannot leave its scope until this quit lets
                                    // nested.Run() return.
                                    nested.Quit();
                                  }));
                   nested.Run();
                   events.push_back("outer ends");
                 }));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(events, (std::vector<std::string>{"outer begins", "inner task",
                                              "outer ends"}));
}

TEST_F(TaskRunnerTest, RunUntilIdleLeavesFutureTasks) {
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  int runs = 0;
  // Due in an hour, so it must be neither run nor waited for: one run is counted and one task
  // stays pending.
  main->PostDelayedTask(FROM_HERE, BindLambdaForTesting([&] { ++runs; }),
                        Hours(1));
  main->PostTask(FROM_HERE, BindLambdaForTesting([&] { ++runs; }));
  RunLoop().RunUntilIdle();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(task_environment_.GetPendingMainThreadTaskCount(), 1u);
  // The remaining task is far in the future, so an idle main thread must not report a zero delay
  // until its next task.
  EXPECT_FALSE(task_environment_.MainThreadIsIdle() &&
               task_environment_.NextMainThreadPendingTaskDelay().is_zero());
}

TEST_F(TaskRunnerTest, DeleteSoonAndOnTaskRunnerDeleterDeleteOnTheSequence) {
  scoped_refptr<SequencedTaskRunner> runner =
      ThreadPool::CreateSequencedTaskRunner({});
  struct Probe {
    explicit Probe(scoped_refptr<SequencedTaskRunner> r, std::atomic<int>* d)
        : runner(std::move(r)), deleted_on_sequence(d) {}
    // Counts a deletion only when it happens on the runner's sequence, so a delete on the main
    // thread would leave the total below 2.
    ~Probe() {
      if (runner->RunsTasksInCurrentSequence()) {
        ++*deleted_on_sequence;
      }
    }
    scoped_refptr<SequencedTaskRunner> runner;
    std::atomic<int>* deleted_on_sequence;
  };
  std::atomic<int> deleted{0};
  runner->DeleteSoon(FROM_HERE, std::make_unique<Probe>(runner, &deleted));
  {
    // The scope ends on the main thread, so the deleter has to pass the object to the runner. With
    // the DeleteSoon() probe above, that makes the two expected deletions.
    std::unique_ptr<Probe, OnTaskRunnerDeleter> owned(
        new Probe(runner, &deleted), OnTaskRunnerDeleter(runner));
  }
  task_environment_.RunUntilIdle();
  EXPECT_EQ(deleted, 2);
}

TEST_F(TaskRunnerTest, BindPostTaskRunsOnTheGivenRunner) {
  auto main = SingleThreadTaskRunner::GetCurrentDefault();
  test::TestFuture<std::string> future;
  // The pool runs the wrapper, yet the wrapped lambda must run on the main thread, with its string
  // argument carried across.
  OnceCallback<void(const std::string&)> on_main = BindPostTask(
      main, BindLambdaForTesting([&](const std::string& s) {
        EXPECT_TRUE(main->BelongsToCurrentThread());
        future.SetValue(s);
      }));
  ThreadPool::PostTask(FROM_HERE, BindOnce(std::move(on_main), "from pool"));
  EXPECT_EQ(future.Get(), "from pool");
}

// An owner destroyed after its pool has been joined (the browser's services
// at exit) deletes at once: nothing can run on the sequence any more.
void PostBlockingMark(const TaskTraits& traits) {
  // FROM_HERE is taken inside this helper, so the recorded poster is PostBlockingMark, the name
  // the test below compares.
  ThreadPool::PostTask(FROM_HERE, traits, BindOnce([] {
                         ScopedBlockingCall blocking(FROM_HERE,
                                                     BlockingType::MAY_BLOCK);
                       }));
}

TEST_F(TaskRunnerTest, BlockingMarksOnMayBlockWorkersAreCountedApart) {
  // Later checks measure growth from these baselines, so blocking calls made earlier in the
  // process do not disturb them.
  const size_t marks = ScopedBlockingCall::CountForTesting();
  const size_t on_workers = ScopedBlockingCall::CountOnMayBlockWorkersForTesting();
  { ScopedBlockingCall on_main(FROM_HERE, BlockingType::MAY_BLOCK); }
  PostBlockingMark({});
  task_environment_.RunUntilIdle();
  // One mark on the main thread and one on a worker without MayBlock make two. Neither belongs to
  // the MayBlock count, which must not move.
  EXPECT_EQ(ScopedBlockingCall::CountForTesting(), marks + 2);
  EXPECT_EQ(ScopedBlockingCall::CountOnMayBlockWorkersForTesting(), on_workers);

  PostBlockingMark({MayBlock()});
  task_environment_.RunUntilIdle();
  EXPECT_EQ(ScopedBlockingCall::CountOnMayBlockWorkersForTesting(),
            on_workers + 1);
  EXPECT_STREQ(ScopedBlockingCall::LastMayBlockTaskPosterForTesting(),
               "PostBlockingMark");
}

TEST(ThreadPoolTest, OnTaskRunnerDeleterDeletesInPlaceOnceThePoolIsJoined) {
  ThreadPoolInstance pool("Test");
  pool.Start(ThreadPoolInstance::InitParams(1));
  // Built directly on this pool's core, not through ThreadPool, so the sequence belongs to the
  // local instance. The false argument makes it sequenced, not parallel.
  scoped_refptr<SequencedTaskRunner> runner =
      MakeRefCounted<internal::PoolSequence>(pool.core(), TaskTraits(), false);
  bool deleted = false;
  struct Probe {
    explicit Probe(bool* d) : deleted(d) {}
    ~Probe() { *deleted = true; }
    bool* deleted;
  };
  std::unique_ptr<Probe, OnTaskRunnerDeleter> owned(
      new Probe(&deleted), OnTaskRunnerDeleter(runner));
  EXPECT_FALSE(runner->IsStoppedForGood());
  pool.Shutdown();
  pool.JoinForTesting();
  EXPECT_TRUE(runner->IsStoppedForGood());
  // With the workers joined, a posted delete could not run. The flag is read straight after the
  // reset, so the delete has to happen inside this call.
  owned.reset();
  EXPECT_TRUE(deleted);
}

TEST(ThreadPoolTest, ReadyWorkIsTakenByPriority) {
  ThreadPoolInstance pool("Test");
  // Holds the worker back until all three tasks are queued; otherwise it could take the first one
  // before the others exist.
  pool.SetCanRunForTesting(false);
  // A single worker makes the order in which work is taken the same as the order recorded.
  pool.Start(ThreadPoolInstance::InitParams(1));
  OrderRecorder recorder;
  const TaskPriority kPriorities[] = {TaskPriority::BEST_EFFORT,
                                      TaskPriority::USER_VISIBLE,
                                      TaskPriority::USER_BLOCKING};
  std::vector<scoped_refptr<internal::PoolSequence>> runners;
  for (int i = 0; i < 3; ++i) {
    runners.push_back(MakeRefCounted<internal::PoolSequence>(
        pool.core(), TaskTraits(kPriorities[i]), false));
    runners.back()->PostTask(
        FROM_HERE, BindOnce(&OrderRecorder::Record, Unretained(&recorder), i));
  }
  pool.SetCanRunForTesting(true);
  pool.FlushForTesting();
  // Index 0 was posted first at the lowest priority and index 2 last at the highest, so taking by
  // priority reverses the post order.
  EXPECT_EQ(recorder.order(), (std::vector<int>{2, 1, 0}));
}

TEST(ThreadPoolShutdownTest, BlockShutdownTasksRunAndOthersAreDropped) {
  ThreadPoolInstance pool("Test");
  WaitableEvent gate;
  std::atomic<bool> blocking_ran{false};
  std::atomic<bool> skipped_ran{false};
  auto runner = MakeRefCounted<internal::PoolSequence>(
      pool.core(), TaskTraits(TaskShutdownBehavior::BLOCK_SHUTDOWN), false);
  // Not started yet: everything queues.
  runner->PostTask(FROM_HERE, BindLambdaForTesting([&] { blocking_ran = true; }));
  auto skip_runner = MakeRefCounted<internal::PoolSequence>(
      pool.core(), TaskTraits(TaskShutdownBehavior::SKIP_ON_SHUTDOWN), false);
  skip_runner->PostTask(FROM_HERE,
                        BindLambdaForTesting([&] { skipped_ran = true; }));
  // Keeps both tasks queued after Start(), so shutdown meets them before a worker has taken
  // either.
  pool.SetCanRunForTesting(false);
  pool.Start(ThreadPoolInstance::InitParams(2));
  // Shutdown() waits for the queued BLOCK_SHUTDOWN task, which cannot run until the pool is
  // released below. Calling it on this thread would block the test before it got there.
  std::thread shutdown([&] { pool.Shutdown(); });
  // Gives the other thread time to enter Shutdown(), which the refused post on the next line
  // depends on.
  PlatformThread::Sleep(Milliseconds(20));
  EXPECT_FALSE(skip_runner->PostTask(FROM_HERE, BindOnce([] {})));
  // Lets the workers run the BLOCK_SHUTDOWN task, and with it lets Shutdown() return.
  pool.SetCanRunForTesting(true);
  shutdown.join();
  EXPECT_TRUE(blocking_ran);
  pool.JoinForTesting();
  // Checked after the join, when no worker is left that could still set the flag.
  EXPECT_FALSE(skipped_ran);
  // Once shutdown has completed, even a BLOCK_SHUTDOWN runner refuses new tasks.
  EXPECT_FALSE(runner->PostTask(FROM_HERE, BindOnce([] {})));
}

TEST(SingleThreadTaskExecutorTest, MainStyleLoopRunsUntilIdle) {
  // A new thread has no current default runner, so the one found inside the tasks is the
  // executor's.
  std::thread thread([] {
    SingleThreadTaskExecutor executor(MessagePumpType::UI);
    std::vector<int> ran;
    executor.task_runner()->PostTask(FROM_HERE, BindLambdaForTesting([&] {
                                       ran.push_back(1);
                                       SequencedTaskRunner::GetCurrentDefault()
                                           ->PostTask(FROM_HERE,
                                                      BindLambdaForTesting([&] {
                                                        ran.push_back(2);
                                                      }));
                                     }));
    // Idle includes work posted by the tasks themselves: the first task queues the second, and
    // both must run before this returns.
    RunLoop().RunUntilIdle();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    SequenceChecker checker;  // Made outside any task...
    bool valid = false;
    executor.task_runner()->PostTask(
        FROM_HERE, BindLambdaForTesting([&] {
          valid = checker.CalledOnValidSequence();  // ...valid inside tasks.
        }));
    RunLoop().RunUntilIdle();
    EXPECT_TRUE(valid);
  });
  thread.join();
}

TEST(ThreadTest, StopRunsPostedTasksThenJoins) {
  Thread thread("Worker");
  ASSERT_TRUE(thread.Start());
  std::atomic<int> ran{0};
  for (int i = 0; i < 10; ++i) {
    thread.task_runner()->PostTask(FROM_HERE, BindLambdaForTesting([&] { ++ran; }));
  }
  // Would add 100 if it ran. A total of exactly 10 therefore shows that Stop() ran the immediate
  // tasks and dropped the delayed one.
  thread.task_runner()->PostDelayedTask(
      FROM_HERE, BindLambdaForTesting([&] { ran += 100; }), Hours(1));
  // Keeps a reference of its own, so the runner can still be posted to after the thread has
  // stopped.
  scoped_refptr<SingleThreadTaskRunner> runner = thread.task_runner();
  thread.Stop();
  EXPECT_EQ(ran, 10);
  EXPECT_FALSE(runner->PostTask(FROM_HERE, BindOnce([] {})));
  thread.Stop();  // Twice is fine.
}

TEST(SequenceCheckerDeathTest, UseOnAnotherSequenceDies) {
  // Re-runs the test in a fresh process: a forked child has no pool threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  test::TaskEnvironment task_environment;
  // Created on the test's thread, so the check made inside the pool task below is on a different
  // sequence.
  auto checker = std::make_unique<SequenceChecker>();
  scoped_refptr<SequencedTaskRunner> runner =
      ThreadPool::CreateSequencedTaskRunner({});
  // The block runs in the child process. RunUntilIdle() there waits for the worker to reach the
  // check, as the child could otherwise finish the block first. The death must also print text
  // matching the pattern.
  EXPECT_DEATH(
      {
        runner->PostTask(FROM_HERE, BindLambdaForTesting([&] {
                           DCHECK_CALLED_ON_VALID_SEQUENCE(*checker);
                         }));
        task_environment.RunUntilIdle();
      },
      "wrong sequence");
}

}  // namespace
}  // namespace base
