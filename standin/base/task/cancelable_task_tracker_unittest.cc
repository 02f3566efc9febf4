/*
 * Checks that tracked tasks and replies run, that cancelled ones do not, and that tracking ends
 * either way. The closures append letters to strings, so one comparison shows both what ran and in
 * which order. Posted work is driven by RunUntilIdle() on the fixture's environment.
 */
#include "base/task/cancelable_task_tracker.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"

namespace base {
namespace {

void Append(std::string* log, char c) {
  log->push_back(c);
}

class CancelableTaskTrackerTest : public ::testing::Test {
 protected:
  test::TaskEnvironment env_;
  // Declared after env_, because members are initialised in order and GetCurrentDefault() needs a
  // default runner to exist.
  scoped_refptr<SequencedTaskRunner> here_ =
      SequencedTaskRunner::GetCurrentDefault();
  std::string log_;
};

TEST_F(CancelableTaskTrackerTest, RunsTasksAndRepliesThenUntracks) {
  CancelableTaskTracker tracker;
  auto pool = ThreadPool::CreateSequencedTaskRunner({});
  CancelableTaskTracker::TaskId a =
      tracker.PostTask(here_.get(), FROM_HERE, BindOnce(&Append, &log_, 'a'));
  // The pool task gets its own string, as log_ is written on the test's sequence and sharing it
  // would be a race.
  std::string pool_log;
  CancelableTaskTracker::TaskId b = tracker.PostTaskAndReply(
      pool.get(), FROM_HERE, BindOnce(&Append, &pool_log, 'b'),
      BindOnce(&Append, &log_, 'r'));
  EXPECT_NE(a, CancelableTaskTracker::kBadTaskId);
  EXPECT_NE(a, b);
  EXPECT_TRUE(tracker.HasTrackedTasks());
  env_.RunUntilIdle();
  // 'a' was queued here before the pool task was even posted, so the reply 'r' lands behind it.
  EXPECT_EQ(log_, "ar");
  EXPECT_EQ(pool_log, "b");
  EXPECT_FALSE(tracker.HasTrackedTasks());
}

TEST_F(CancelableTaskTrackerTest, CancelledTasksAndRepliesNeverRun) {
  CancelableTaskTracker tracker;
  CancelableTaskTracker::TaskId a =
      tracker.PostTask(here_.get(), FROM_HERE, BindOnce(&Append, &log_, 'a'));
  tracker.PostTask(here_.get(), FROM_HERE, BindOnce(&Append, &log_, 'b'));
  tracker.TryCancel(a);
  tracker.TryCancel(a);      // No longer tracked: nothing happens.
  tracker.TryCancel(12345);  // Never tracked.
  env_.RunUntilIdle();
  EXPECT_EQ(log_, "b");

  // A task that ran, whose reply was cancelled before it came back.
  std::string task_log;
  // The flag is read before the task starts, so the task finishes although it cancels itself; the
  // reply then finds the flag set.
  tracker.PostTaskAndReply(
      here_.get(), FROM_HERE,
      BindOnce(
          [](CancelableTaskTracker* tracker, std::string* log) {
            log->push_back('t');
            tracker->TryCancelAll();
          },
          &tracker, &task_log),
      BindOnce(&Append, &log_, 'r'));
  env_.RunUntilIdle();
  EXPECT_EQ(task_log, "t");
  EXPECT_EQ(log_, "b");
  EXPECT_FALSE(tracker.HasTrackedTasks());
}

TEST_F(CancelableTaskTrackerTest, DestructionCancelsEverything) {
  auto tracker = std::make_unique<CancelableTaskTracker>();
  auto pool = ThreadPool::CreateSequencedTaskRunner({});
  tracker->PostTask(here_.get(), FROM_HERE, BindOnce(&Append, &log_, 'a'));
  tracker->PostTaskAndReply(pool.get(), FROM_HERE, DoNothing(),
                            BindOnce(&Append, &log_, 'r'));
  // The pool task may have run by now, but its reply needs this sequence, which has not run
  // anything yet.
  tracker.reset();
  env_.RunUntilIdle();
  EXPECT_EQ(log_, "");
}

}  // namespace
}  // namespace base
