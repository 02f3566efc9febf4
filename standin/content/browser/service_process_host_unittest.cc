#include "content/public/browser/service_process_host.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <vector>

#include "base/files/file_path.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "content/public/test/launch_recorder.h"

namespace content {
namespace {

class ServiceProcessHostTest : public testing::Test {
 protected:
  void SetUp() override {
    // A launcher left installed would serve the launch in this process.
    ServiceProcessHost::SetLauncher({});
    ServiceProcessHost::SetProcessCallbacksForTesting(
        RecordLaunchesAndKill(&launched_, &kill_started_),
        base::BindRepeating([](pid_t, int) {}));
  }
  void TearDown() override {
    ServiceProcessHost::SetProcessCallbacksForTesting({}, {});
    ServiceProcessHost::SetUtilityExecutableForTesting({});
  }

  // Launches "test.Service" and waits until the caller's end hears the
  // other end close.
  void LaunchAndWaitForDisconnect() {
    auto [caller, service] = mojo::internal::PipeEndpoint::CreatePair();
    base::RunLoop run_loop;
    caller.SetDisconnectHandler(run_loop.QuitClosure());
    ServiceProcessHost::LaunchService("test.Service", std::move(service),
                                      ServiceProcessHost::Options());
    run_loop.Run();
  }

  base::test::TaskEnvironment task_environment_;
  std::vector<pid_t> launched_;
  bool kill_started_ = false;
};

// Started as a utility, a test binary would run its tests again, and each
// of those its own utilities: it starts nothing and the caller hears so.
TEST_F(ServiceProcessHostTest, ATestBinaryIsNeverStartedAsAUtility) {
  kill_started_ = true;
  LaunchAndWaitForDisconnect();
  EXPECT_TRUE(launched_.empty());
}

TEST_F(ServiceProcessHostTest, ANamedExecutableIsStartedAndItsEndHeard) {
  ServiceProcessHost::SetUtilityExecutableForTesting(base::FilePath("/bin/true"));
  LaunchAndWaitForDisconnect();
  EXPECT_EQ(1u, launched_.size());
}

}  // namespace
}  // namespace content
