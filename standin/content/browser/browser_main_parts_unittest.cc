#include "content/public/browser/browser_main_parts.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/functional/bind.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/time/time.h"
#include "content/public/app/content_main.h"
#include "content/public/app/content_main_delegate.h"
#include "content/public/browser/content_browser_client.h"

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

class TestBrowserClient : public ContentBrowserClient {
 public:
  explicit TestBrowserClient(Record* record) : record_(record) {}
  std::unique_ptr<BrowserMainParts> CreateBrowserMainParts(bool) override {
    return std::make_unique<TestParts>(record_);
  }

 private:
  Record* record_;
};

class TestDelegate : public ContentMainDelegate {
 public:
  explicit TestDelegate(Record* record) : client_(record) {}
  ContentBrowserClient* CreateContentBrowserClient() override { return &client_; }

 private:
  TestBrowserClient client_;
};

TEST(BrowserMainLoopTest, RunsUntilUiAndPoolAreIdleThenShutsDown) {
  base::CommandLine::Reset();
  const char* argv[] = {"browser"};
  base::CommandLine::Init(1, argv);
  Record record;
  TestDelegate delegate(&record);
  ContentMainParams params(&delegate);
  EXPECT_EQ(ContentMain(std::move(params)), 0);
  EXPECT_TRUE(record.ui_task_ran);
  EXPECT_TRUE(record.pool_task_ran);
  EXPECT_TRUE(record.reply_ran);
  EXPECT_TRUE(record.post_loop_saw_reply);
  EXPECT_FALSE(record.delayed_ran);
  base::CommandLine::Reset();
}

}  // namespace
}  // namespace content
