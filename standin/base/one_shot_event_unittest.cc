/*
 * Checks that a OneShotEvent holds tasks posted before the signal, releases them in order
 * afterwards, and drops them when destroyed unsignalled. Each task appends one letter to a log, so
 * the string shows both which tasks ran and in what order.
 */
#include "base/one_shot_event.h"

#include <string>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/task/thread_pool.h"
#include "base/test/gtest_util.h"
#include "base/test/task_environment.h"

namespace base {
namespace {

void Append(std::string* log, char c) {
  log->push_back(c);
}

TEST(OneShotEventTest, RunsPostedTasksInOrderAfterSignal) {
  test::TaskEnvironment env;
  OneShotEvent event;
  std::string log;
  event.Post(FROM_HERE, BindOnce(&Append, &log, 'a'));
  event.Post(FROM_HERE, BindOnce(&Append, &log, 'b'));
  env.RunUntilIdle();
  EXPECT_EQ(log, "");
  EXPECT_FALSE(event.is_signaled());

  event.Signal();
  EXPECT_EQ(log, "");  // Posted, not run inside Signal.
  // Posted while 'a' and 'b' are still waiting in the loop, so it must land behind them.
  event.Post(FROM_HERE, BindOnce(&Append, &log, 'c'));
  EXPECT_EQ(log, "");
  env.RunUntilIdle();
  EXPECT_EQ(log, "abc");
  EXPECT_TRUE(event.is_signaled());
  EXPECT_CHECK_DEATH(event.Signal());
}

TEST(OneShotEventTest, DestroyedUnsignalledDropsTasks) {
  test::TaskEnvironment env;
  std::string log;
  {
    OneShotEvent event;
    event.Post(FROM_HERE, BindOnce(&Append, &log, 'a'));
  }
  env.RunUntilIdle();
  EXPECT_EQ(log, "");

  // Starts out signalled, so 'b' needs no Signal() call; RunUntilIdle() has to cover the thread
  // pool for it to be seen.
  OneShotEvent signalled(/*signaled=*/true);
  signalled.Post(FROM_HERE, BindOnce(&Append, &log, 'b'),
                 ThreadPool::CreateSequencedTaskRunner({}));
  env.RunUntilIdle();
  EXPECT_EQ(log, "b");
}

}  // namespace
}  // namespace base
