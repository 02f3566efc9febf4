/*
 * Checks the order of the helper's sources under mock time. Each test asks through Ask(), which
 * runs the task environment until the posted answer has arrived. The helper outlives the tests, so
 * the fixture resets it after each one.
 */
#include "components/pelva_sync/network_time_helper.h"

#include <optional>

#include <gtest/gtest.h>

#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "components/network_time/network_time_tracker.h"

namespace pelva_sync {
namespace {

// The helper is the process's one instance: each test leaves it as it was.
class NetworkTimeHelperTest : public testing::Test {
 protected:
  // The fall-back to the local clock is reported with VLOG(1), which the log captures need
  // switched on.
  void SetUp() override { logging::SetVlogLevel(1); }
  void TearDown() override {
    // A test's tracker sits on its stack, so the pointer must not reach the next test.
    helper()->SetNetworkTimeTracker(nullptr, nullptr);
    helper()->SetNetworkTimeOverrideForTesting(std::nullopt);
    logging::SetVlogLevel(0);
  }

  NetworkTimeHelper* helper() { return NetworkTimeHelper::GetInstance(); }

  // The answer, which must not come within the call.
  base::Time Ask() {
    std::optional<base::Time> answer;
    helper()->GetNetworkTime(base::BindOnce(
        [](std::optional<base::Time>* out, const base::Time& time) {
          *out = time;
        },
        &answer));
    // The callback writes through a pointer to the local `answer`, so it has to run before this
    // method returns.
    EXPECT_FALSE(answer) << "answered within the call";
    task_environment_.RunUntilIdle();
    EXPECT_TRUE(answer);
    return answer.value_or(base::Time());
  }

  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
};

TEST_F(NetworkTimeHelperTest, OverrideThenTrackerThenLocalClock) {
  network_time::NetworkTimeTracker tracker;
  helper()->SetNetworkTimeTracker(
      &tracker, base::SequencedTaskRunner::GetCurrentDefault());

  // The tracker knows no time yet.
  {
    base::test::ScopedLogCapture log;
    // Exact equality holds because mock time stands still while the idle run drains the queue.
    EXPECT_EQ(Ask(), base::Time::Now());
    EXPECT_TRUE(log.Contains("Network time not available, using local time"));
  }

  const base::Time server = base::Time::UnixEpoch() + base::Days(20000);
  tracker.UpdateNetworkTime(server, base::TimeTicks::Now());
  task_environment_.FastForwardBy(base::Seconds(5));
  {
    base::test::ScopedLogCapture log;
    // The tracker's answer must have moved on by the five seconds since its update.
    EXPECT_EQ(Ask(), server + base::Seconds(5));
    EXPECT_EQ(log.size(), 0u);
  }

  const base::Time fixed = base::Time::UnixEpoch() + base::Milliseconds(123);
  helper()->SetNetworkTimeOverrideForTesting(fixed);
  EXPECT_EQ(Ask(), fixed);
}

TEST_F(NetworkTimeHelperTest, WithoutTrackerUsesTheLocalClock) {
  // No runner is set either, so the request goes to the test's current default runner.
  base::test::ScopedLogCapture log;
  EXPECT_EQ(Ask(), base::Time::Now());
  EXPECT_TRUE(log.Contains("Network time not available, using local time"));
}

}  // namespace
}  // namespace pelva_sync
