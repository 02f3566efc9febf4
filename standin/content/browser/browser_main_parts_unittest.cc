#include "content/public/browser/browser_main_parts.h"

#include <sys/types.h>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/functional/callback_helpers.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/time/time.h"
#include "content/public/app/content_main.h"
#include "content/public/app/content_main_delegate.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/service_process_host.h"
#include "content/public/test/launch_recorder.h"

namespace content {
namespace {

// Work posted before the loop: a UI task that hops to the thread pool and
// back, and a delayed task that is not due before the loop goes idle.
struct Record {
  bool ui_task_ran = false;
  bool pool_task_ran = false;
  bool reply_ran = false;
  bool delayed_ran = false;
  bool post_loop_saw_reply = false;
};

class TestParts : public BrowserMainParts {
 public:
  explicit TestParts(Record* record) : record_(record) {}
  int PreMainMessageLoopRun() override {
    base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(
                       [](Record* r) {
                         r->ui_task_ran = true;
                         base::ThreadPool::PostTaskAndReply(
                             FROM_HERE,
                             base::BindOnce([](Record* r) { r->pool_task_ran = true; }, r),
                             base::BindOnce([](Record* r) { r->reply_ran = true; }, r));
                       },
                       record_));
    base::SingleThreadTaskRunner::GetCurrentDefault()->PostDelayedTask(
        FROM_HERE, base::BindOnce([](Record* r) { r->delayed_ran = true; }, record_),
        base::Hours(1));
    return 0;
  }
  void PostMainMessageLoopRun() override {
    record_->post_loop_saw_reply = record_->reply_ran;
  }

 private:
  Record* record_;
};

// A chain of UI-to-pool-to-UI hops, each started by the previous reply: the
// last pool task of a pass often posts its reply only after the UI queue was
// found empty, and the loop must still run it.
constexpr int kHops = 2000;

void Hop(int* hops_done) {
  if (++*hops_done == kHops) {
    return;
  }
  base::ThreadPool::PostTaskAndReply(FROM_HERE, base::DoNothing(),
                                     base::BindOnce(&Hop, hops_done));
}

class ChainParts : public BrowserMainParts {
 public:
  explicit ChainParts(int* hops_at_post_loop)
      : hops_at_post_loop_(hops_at_post_loop) {}
  int PreMainMessageLoopRun() override {
    base::SingleThreadTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(&Hop, &hops_done_));
    return 0;
  }
  void PostMainMessageLoopRun() override { *hops_at_post_loop_ = hops_done_; }

 private:
  int hops_done_ = 0;
  int* hops_at_post_loop_;
};

// A service launched while the browser runs, with no launcher installed and
// no executable named: whether a process started and whether the caller's
// end heard its pipe close before the loop ended.
struct LaunchRecord {
  std::vector<pid_t> launched;
  bool disconnected = false;
  bool disconnected_by_post_loop = false;
};

class LaunchParts : public BrowserMainParts {
 public:
  explicit LaunchParts(LaunchRecord* record) : record_(record) {}
  int PreMainMessageLoopRun() override {
    auto [caller, service] = mojo::internal::PipeEndpoint::CreatePair();
    caller_ = std::move(caller);
    caller_.SetDisconnectHandler(base::BindOnce(
        [](LaunchRecord* r) { r->disconnected = true; }, record_));
    ServiceProcessHost::LaunchService("test.Service", std::move(service),
                                      ServiceProcessHost::Options());
    return 0;
  }
  void PostMainMessageLoopRun() override {
    record_->disconnected_by_post_loop = record_->disconnected;
    caller_.Close();
  }

 private:
  LaunchRecord* record_;
  mojo::internal::PipeEndpoint caller_;
};

template <typename Parts, typename Arg>
class TestBrowserClient : public ContentBrowserClient {
 public:
  explicit TestBrowserClient(Arg* arg) : arg_(arg) {}
  std::unique_ptr<BrowserMainParts> CreateBrowserMainParts(bool) override {
    return std::make_unique<Parts>(arg_);
  }

 private:
  Arg* arg_;
};

template <typename Parts, typename Arg>
class TestDelegate : public ContentMainDelegate {
 public:
  explicit TestDelegate(Arg* arg) : client_(arg) {}
  ContentBrowserClient* CreateContentBrowserClient() override { return &client_; }

 private:
  TestBrowserClient<Parts, Arg> client_;
};

template <typename Parts, typename Arg>
int RunBrowser(Arg* arg) {
  base::CommandLine::Reset();
  const char* argv[] = {"browser"};
  base::CommandLine::Init(1, argv);
  TestDelegate<Parts, Arg> delegate(arg);
  ContentMainParams params(&delegate);
  const int code = ContentMain(std::move(params));
  base::CommandLine::Reset();
  return code;
}

TEST(BrowserMainLoopTest, RunsUntilUiAndPoolAreIdleThenShutsDown) {
  Record record;
  EXPECT_EQ(RunBrowser<TestParts>(&record), 0);
  EXPECT_TRUE(record.ui_task_ran);
  EXPECT_TRUE(record.pool_task_ran);
  EXPECT_TRUE(record.reply_ran);
  EXPECT_TRUE(record.post_loop_saw_reply);
  EXPECT_FALSE(record.delayed_ran);
}

TEST(BrowserMainLoopTest, RunsEveryReplyOfAChainOfPoolHops) {
  int hops_at_post_loop = 0;
  EXPECT_EQ(RunBrowser<ChainParts>(&hops_at_post_loop), 0);
  EXPECT_EQ(hops_at_post_loop, kHops);
}

// A test binary calling ContentMain runs its own main when started again:
// by default it does not serve utilities, so a launch fails at once instead
// of running these tests again in a child.
TEST(BrowserMainLoopTest, ByDefaultTheRunningExecutableServesNoUtilities) {
  ServiceProcessHost::SetLauncher({});
  ServiceProcessHost::SetUtilityExecutableForTesting({});
  LaunchRecord record;
  // Were the guard ever broken, the child is stopped before it gets far.
  ServiceProcessHost::SetProcessCallbacksForTesting(
      RecordLaunchesAndKill(&record.launched), {});
  EXPECT_EQ(RunBrowser<LaunchParts>(&record), 0);
  ServiceProcessHost::SetProcessCallbacksForTesting({}, {});
  EXPECT_TRUE(record.launched.empty());
  EXPECT_TRUE(record.disconnected_by_post_loop);
}

}  // namespace
}  // namespace content
