/*
 * Runs simulated navigations against throttles with scripted answers and checks the result, the
 * throttles asked and the pending entry. A test fills the client's script before Start(); the
 * client then adds one throttle for each script entry and shares its log with them. The log shows
 * who was asked and in which order, and the kept raw pointers let a test resume or cancel a
 * deferred throttle. The last test uses no script and checks how a navigation's fields turn into
 * OpenURLParams.
 */
#include "content/public/browser/navigation_throttle.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/public/browser/browser_context.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/navigation_simulator.h"

namespace content {
namespace {

// Has an empty path and reports itself as a regular, not off-the-record, context.
class TestContext : public BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Answers each start as scripted and keeps a log of the throttles asked.
class ScriptedThrottle : public NavigationThrottle {
 public:
  ScriptedThrottle(NavigationThrottleRegistry& registry,
                   std::string name,
                   ThrottleCheckResult answer,
                   std::vector<std::string>* log)
      : NavigationThrottle(registry),
        name_(std::move(name)),
        answer_(answer),
        log_(log) {}

  ThrottleCheckResult WillStartRequest() override {
    // Logged before the answer is given, so a throttle that defers or cancels shows up too.
    log_->push_back(name_);
    return answer_;
  }
  // The pointer stays valid for the throttle's lifetime, because name_ is const and owned by it.
  const char* GetNameForLogging() override { return name_.c_str(); }

  using NavigationThrottle::CancelDeferredNavigation;
  using NavigationThrottle::Resume;

 private:
  const std::string name_;
  const ThrottleCheckResult answer_;
  std::vector<std::string>* const log_;
};

class ScriptedClient : public ContentBrowserClient {
 public:
  void CreateThrottlesForNavigation(
      NavigationThrottleRegistry& registry) override {
    for (const auto& [name, answer] : script) {
      auto throttle =
          std::make_unique<ScriptedThrottle>(registry, name, answer, &log);
      // Taken before the registry receives ownership. The pointer is usable only while that
      // registry lives, so a test must not touch it after the navigation is gone.
      throttles.push_back(throttle.get());
      registry.AddThrottle(std::move(throttle));
    }
  }

  // Throttle names with their answers, in the order in which they are registered and so asked.
  std::vector<std::pair<std::string, NavigationThrottle::ThrottleCheckResult>>
      script;
  // The throttles write here through a raw pointer, so the client must be alive whenever one is
  // asked.
  std::vector<std::string> log;
  std::vector<ScriptedThrottle*> throttles;
};

class NavigationThrottleTest : public testing::Test {
 protected:
  // Declared before contents_, which is created with a pointer to it: members are built in this
  // order and destroyed in reverse, so the context outlives the contents.
  TestContext context_;
  std::unique_ptr<WebContents> contents_ =
      WebContents::Create(WebContents::CreateParams(&context_));
  ScriptedClient client_;
};

TEST_F(NavigationThrottleTest, AllProceedAndTheNavigationCommits) {
  client_.script = {{"a", NavigationThrottle::PROCEED},
                    {"b", NavigationThrottle::PROCEED}};
  NavigationSimulator nav(contents_.get(), GURL("https://a.test/"));
  auto result = nav.Start(&client_);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->action(), NavigationThrottle::PROCEED);
  EXPECT_EQ(client_.log, (std::vector<std::string>{"a", "b"}));
  // After the start the entry is pending but not committed, and it can already be found by the ID
  // that the navigation reports.
  NavigationEntry* pending = contents_->GetController().GetPendingEntry();
  ASSERT_TRUE(pending);
  EXPECT_EQ(pending->GetUniqueID(), nav.GetNavigationEntryId());
  EXPECT_EQ(contents_->GetController().GetEntryWithUniqueID(
                nav.GetNavigationEntryId()),
            pending);
  nav.Commit();
  EXPECT_EQ(contents_->GetLastCommittedURL(), GURL("https://a.test/"));
  // Once committed, the navigation leaves no pending entry behind.
  EXPECT_EQ(contents_->GetController().GetPendingEntry(), nullptr);
}

TEST_F(NavigationThrottleTest, ACancelEndsTheEventAndDropsThePendingEntry) {
  // An error other than the default -3, together with a page text, shows that the throttle's own
  // values reach the result unchanged.
  client_.script = {
      {"a", NavigationThrottle::ThrottleCheckResult(
                NavigationThrottle::CANCEL, -20, "<html>blocked</html>")},
      {"b", NavigationThrottle::PROCEED}};
  NavigationSimulator nav(contents_.get(), GURL("https://a.test/"));
  auto result = nav.Start(&client_);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->action(), NavigationThrottle::CANCEL);
  EXPECT_EQ(result->net_error_code(), -20);
  EXPECT_EQ(result->error_page_content(), "<html>blocked</html>");
  // "b" would have proceeded, but the cancel from "a" ended the walk before it was asked.
  EXPECT_EQ(client_.log, std::vector<std::string>{"a"});
  EXPECT_EQ(contents_->GetController().GetPendingEntry(), nullptr);
  // A cancel without its own error is an abort.
  EXPECT_EQ(NavigationThrottle::ThrottleCheckResult(NavigationThrottle::CANCEL)
                .net_error_code(),
            -3);
}

TEST_F(NavigationThrottleTest, ADeferredEventWaitsForResumeOrCancel) {
  for (bool resume : {true, false}) {
    SCOPED_TRACE(resume);
    // A new client for each round; a shared one would carry the log and the throttle pointers of
    // the first round into the second.
    ScriptedClient client;
    client.script = {{"a", NavigationThrottle::DEFER},
                     {"b", NavigationThrottle::PROCEED}};
    NavigationSimulator nav(contents_.get(), GURL("https://a.test/"));
    // No result yet: the event is undecided while "a" defers, and "b" has not been asked.
    EXPECT_FALSE(nav.Start(&client));
    EXPECT_TRUE(nav.registry().is_deferred());
    EXPECT_EQ(client.log, std::vector<std::string>{"a"});
    if (resume) {
      client.throttles[0]->Resume();
      ASSERT_TRUE(nav.last_result());
      EXPECT_EQ(nav.last_result()->action(), NavigationThrottle::PROCEED);
      // The log gains only "b". Resuming does not ask "a" a second time, which would have given
      // "a", "a", "b".
      EXPECT_EQ(client.log, (std::vector<std::string>{"a", "b"}));
    } else {
      client.throttles[0]->CancelDeferredNavigation(
          NavigationThrottle::ThrottleCheckResult(NavigationThrottle::CANCEL,
                                                  -20, "page"));
      ASSERT_TRUE(nav.last_result());
      EXPECT_EQ(nav.last_result()->net_error_code(), -20);
      // Cancelling settles the event on the spot, so "b" is never asked.
      EXPECT_EQ(client.log, std::vector<std::string>{"a"});
    }
  }
}

TEST_F(NavigationThrottleTest, HandleFieldsBecomeOpenURLParams) {
  NavigationSimulator nav(contents_.get(), GURL("https://a.test/"));
  nav.set_transition(ui::PageTransitionFromInt(ui::PAGE_TRANSITION_TYPED));
  nav.set_initiator_origin(url::Origin::Create(GURL("https://i.test/")));
  nav.set_has_user_gesture(true);
  // This test needs no throttles, so no client is passed.
  nav.Start(nullptr);
  nav.Redirect(GURL("https://b.test/"));
  OpenURLParams params = OpenURLParams::FromNavigationHandle(&nav);
  // The URL is the redirect's target, while the redirect chain checked below keeps both URLs, the
  // starting one first.
  EXPECT_EQ(params.url, GURL("https://b.test/"));
  EXPECT_EQ(params.transition, ui::PAGE_TRANSITION_TYPED);
  EXPECT_EQ(params.disposition, WindowOpenDisposition::CURRENT_TAB);
  EXPECT_TRUE(params.is_renderer_initiated);
  EXPECT_TRUE(params.user_gesture);
  EXPECT_EQ(params.initiator_origin,
            url::Origin::Create(GURL("https://i.test/")));
  EXPECT_EQ(params.redirect_chain,
            (std::vector<GURL>{GURL("https://a.test/"), GURL("https://b.test/")}));
}

}  // namespace
}  // namespace content
