/*
 * Drives simulated navigations through the debounce throttle with rules that take the real path:
 * written to a temporary component directory, read by the installer and applied by the service. A
 * content client adds the throttle to each navigation, and a recording delegate keeps what the tab
 * is asked to open. A test starts or redirects a navigation, then a helper checks the throttle's
 * result and drains the task queue, because a debounce opens its destination from a posted task.
 * Some tests also ask the service directly, to check its answers apart from any navigation.
 */
#include "components/debounce/content/browser/debounce_navigation_throttle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "components/constants/pref_names.h"
#include "components/debounce/content/browser/debounce_tab_storage.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/debounce/core/browser/debounce_service.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_service.h"
#include "content/public/browser/browser_context.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/navigation_simulator.h"
#include "content/public/test/open_url_recorder.h"

namespace debounce {
namespace {

using content::NavigationSimulator;
using content::NavigationThrottle;

constexpr char kRules[] = R"([
  {"include": ["*://*.tracker-click.com/*"], "action": "redirect",
   "param": "url"},
  {"include": ["*://*.bouncer.net/*"], "action": "redirect", "param": "to"}
])";

// A redirector of tracker-click.com that leads to `destination`.
GURL Redirector(const std::string& destination) {
  // The destination goes in unescaped, so it must hold no "&": the query would be split there and
  // the rule would see only the part before it.
  return GURL("https://www.tracker-click.com/c?url=" + destination);
}

class TestContext : public content::BrowserContext {
 public:
  base::FilePath GetPath() override { return base::FilePath(); }
  bool IsOffTheRecord() override { return false; }
};

// Adds the debounce throttle as the browser's content client does.
class DebounceClient : public content::ContentBrowserClient {
 public:
  explicit DebounceClient(DebounceService* service) : service_(service) {}
  void CreateThrottlesForNavigation(
      content::NavigationThrottleRegistry& registry) override {
    DebounceNavigationThrottle::MaybeCreateThrottleFor(registry, service_);
  }

 private:
  DebounceService* const service_;
};

// SetUp() leaves the two rules of kRules loaded and the preference on, so a test that needs other
// rules calls Deliver() again and replaces them.
class DebounceNavigationThrottleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    prefs_.registry()->RegisterBooleanPref(kDebounceEnabled, true);
    contents_->SetDelegate(&delegate_);
    Deliver(kRules);
  }

  // A new component version whose "debounce.json" holds `text`.
  void Deliver(const std::string& text) {
    // Counting up gives each delivery its own directory, so no earlier file is overwritten: the
    // first call writes v1/1/debounce.json, the second v2/1/debounce.json.
    const base::FilePath install_dir =
        temp_dir_.GetPath().AppendASCII("v" + std::to_string(++version_));
    ASSERT_TRUE(base::CreateDirectory(install_dir.AppendASCII("1")));
    ASSERT_TRUE(base::WriteFile(
        install_dir.AppendASCII("1").AppendASCII(kDebounceRulesFile), text));
    data_files_.OnComponentReady("id", install_dir, "{}");
    // The file is read on the thread pool and parsed back on this thread; without draining both,
    // the caller would still see the previous rules.
    task_environment_.RunUntilIdle();
  }

  // The default typed transition is not a redirect and so starts a new chain. To continue a chain,
  // pass the transition of the last opened navigation.
  std::unique_ptr<NavigationSimulator> Navigate(
      const GURL& url,
      ui::PageTransition transition = ui::PAGE_TRANSITION_TYPED) {
    auto nav = std::make_unique<NavigationSimulator>(contents_.get(), url);
    nav->set_transition(transition);
    return nav;
  }

  // The navigation was cancelled as a debounce does it, and the posted task
  // opened `destination` in the tab as a client redirect without a chain.
  void ExpectDebouncedTo(const std::optional<NavigationThrottle::ThrottleCheckResult>& result,
                         const GURL& destination) {
    // A fatal failure here leaves only this helper, not the test that called it, so the caller's
    // later lines still run.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action(), NavigationThrottle::CANCEL);
    EXPECT_EQ(result->net_error_code(), -3);
    // Opened from a posted task, not from inside the throttle.
    const size_t before = delegate_.opened.size();
    // The count was taken before the queue is drained. Had the throttle opened the page directly,
    // that opening would already be counted and the check for one more would fail.
    task_environment_.RunUntilIdle();
    ASSERT_EQ(delegate_.opened.size(), before + 1);
    const content::OpenURLParams& params = delegate_.opened.back();
    EXPECT_EQ(params.url, destination);
    // The whole value is compared, not just one bit, so an extra qualifier or another core type
    // fails as well.
    EXPECT_EQ(static_cast<uint32_t>(params.transition), 0x40000000u);
    EXPECT_TRUE(params.redirect_chain.empty());
    EXPECT_EQ(params.disposition, WindowOpenDisposition::CURRENT_TAB);
  }

  void ExpectProceeds(
      const std::optional<NavigationThrottle::ThrottleCheckResult>& result) {
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action(), NavigationThrottle::PROCEED);
    const size_t before = delegate_.opened.size();
    task_environment_.RunUntilIdle();
    EXPECT_EQ(delegate_.opened.size(), before);
  }

  // Members are built in this order and destroyed in reverse. The installer needs the data files
  // service, the debounce service needs the installer and the preferences, and the tab, declared
  // last, goes before the context and delegate it points to.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  int version_ = 0;
  pelva_component_updater::LocalDataFilesService data_files_;
  DebounceComponentInstaller installer_{&data_files_};
  TestingPrefServiceSimple prefs_;
  DebounceService service_{&installer_, &prefs_};
  DebounceClient client_{&service_};
  TestContext context_;
  content::OpenURLRecorder delegate_;
  // Held by pointer so that a test can close the tab before the fixture ends.
  std::unique_ptr<content::WebContents> contents_ =
      content::WebContents::Create(content::WebContents::CreateParams(&context_));
};

// The rule's message is a verbose one, so the level is raised around the navigation and put back
// afterwards. The tab must remember the destination's host, "dest.com", not that of the
// redirector.
TEST_F(DebounceNavigationThrottleTest, ARedirectorLinkOpensItsDestination) {
  base::test::ScopedLogCapture log;
  logging::SetVlogLevel(1);
  auto nav = Navigate(Redirector("https://dest.com/page"));
  ExpectDebouncedTo(nav->Start(&client_), GURL("https://dest.com/page"));
  logging::SetVlogLevel(0);
  EXPECT_TRUE(log.Contains(
      "Debouncing rule applied: https://www.tracker-click.com/"
      "c?url=https://dest.com/page -> https://dest.com/page"));
  EXPECT_EQ(DebounceTabStorage::FromWebContents(contents_.get())
                ->debounced_hosts(),
            std::vector<std::string>{"dest.com"});
}

// No rule names start.com, so the start proceeds; the same navigation is then checked again at its
// redirect, where the tracker-click.com rule applies.
TEST_F(DebounceNavigationThrottleTest, AServerRedirectToARedirectorIsDebounced) {
  auto nav = Navigate(GURL("https://start.com/"));
  ExpectProceeds(nav->Start(&client_));
  ExpectDebouncedTo(nav->Redirect(Redirector("https://dest.com/")),
                    GURL("https://dest.com/"));
}

// Along one chain a host is debounced to once; a navigation that is not a
// redirect starts a new chain.
TEST_F(DebounceNavigationThrottleTest, AChainIsDebouncedToAHostOnce) {
  auto first = Navigate(Redirector("https://dest.com/a"));
  ExpectDebouncedTo(first->Start(&client_), GURL("https://dest.com/a"));
  // The opened navigation is a client redirect: the chain goes on.
  auto second = Navigate(
      GURL("https://www.bouncer.net/?to=https://www.tracker-click.com/"
           "c?url=https://dest.com/b"),
      delegate_.opened.back().transition);
  ExpectDebouncedTo(second->Start(&client_),
                    Redirector("https://dest.com/b"));
  // Back to a host this chain was already debounced to: it proceeds.
  auto third = Navigate(Redirector("https://dest.com/b"),
                        delegate_.opened.back().transition);
  ExpectProceeds(third->Start(&client_));

  // Typed, so the memory is emptied first and dest.com can be debounced to again.
  auto fresh = Navigate(Redirector("https://dest.com/c"));
  ExpectDebouncedTo(fresh->Start(&client_), GURL("https://dest.com/c"));
}

// Both navigations use a URL that would be debounced in a main frame with an entry, so only the
// frame or the lacking entry can explain why they proceed. The final null check covers both, as
// neither may create storage.
TEST_F(DebounceNavigationThrottleTest, SubframesAndEntrylessNavigationsNever) {
  auto subframe = Navigate(Redirector("https://dest.com/"));
  subframe->set_is_in_main_frame(false);
  ExpectProceeds(subframe->Start(&client_));

  // The first navigation of a new tab has no entry: no storage is made, and
  // without one nothing is debounced.
  auto entryless = Navigate(Redirector("https://dest.com/"));
  entryless->set_without_entry();
  ExpectProceeds(entryless->Start(&client_));
  EXPECT_EQ(DebounceTabStorage::FromWebContents(contents_.get()), nullptr);
}

// The preference decides only whether a throttle is added; the service does not consult it when
// asked for a destination.
TEST_F(DebounceNavigationThrottleTest, ThePreferenceOffAddsNoThrottle) {
  prefs_.SetBoolean(kDebounceEnabled, false);
  auto nav = Navigate(Redirector("https://dest.com/"));
  ExpectProceeds(nav->Start(&client_));
  EXPECT_EQ(nav->registry().throttle_count(), 0u);
  // Callers that ask the service still get answers.
  GURL destination;
  EXPECT_TRUE(service_.Debounce(Redirector("https://dest.com/"), &destination));
  EXPECT_EQ(destination, GURL("https://dest.com/"));
  DebounceNavigationThrottle::MaybeCreateThrottleFor(nav->registry(), nullptr);
  EXPECT_EQ(nav->registry().throttle_count(), 0u);
}

// The cancellation shows that the debounce was decided, so the tab is destroyed while the opening
// is still pending. The navigation goes first because it was given a plain pointer to the tab.
TEST_F(DebounceNavigationThrottleTest, ATabClosedBeforeTheTaskOpensNothing) {
  auto nav = Navigate(Redirector("https://dest.com/"));
  auto result = nav->Start(&client_);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->net_error_code(), -3);
  nav.reset();
  contents_.reset();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(delegate_.opened.empty());
}

TEST_F(DebounceNavigationThrottleTest, BrokenVersionsKeepTheRulesAndAnEmptyOneRemovesThem) {
  const GURL redirector = Redirector("https://dest.com/");
  GURL destination;
  // The last text is valid JSON but an object where a list is required, so it counts as a parse
  // error. After each one, the two rules loaded by SetUp() must still answer.
  for (const char* broken : {"", "{not json", R"({"a": 1})"}) {
    base::test::ScopedLogCapture log;
    Deliver(broken);
    EXPECT_TRUE(log.Contains(*broken ? kDebounceConfigParseError
                                     : kDebounceConfigEmptyError,
                             logging::LOGGING_WARNING))
        << broken;
    EXPECT_EQ(installer_.rules().size(), 2u) << broken;
    EXPECT_TRUE(service_.Debounce(redirector, &destination)) << broken;
  }
  // An empty list is a good file with no rules, unlike an unreadable one, so it replaces the old
  // rules with nothing.
  Deliver("[]");
  EXPECT_TRUE(installer_.rules().empty());
  EXPECT_FALSE(service_.Debounce(redirector, &destination));
}

// Only URLs of a registrable domain that some rule names are tried, and a
// rule whose result is the URL itself is not an answer.
TEST_F(DebounceNavigationThrottleTest, TheServiceAnswers) {
  // The first rule matches all hosts but names no domain, so bouncer.net is the only domain the
  // service will try. That is why other.com gets no answer although the first rule would match it.
  // The fourth case is refused by the rule itself, since source and destination share bouncer.net.
  Deliver(R"([
    {"include": ["*://*/*"], "action": "redirect", "param": "url"},
    {"include": ["*://*.bouncer.net/*"], "action": "redirect", "param": "to"}
  ])");
  struct Case {
    const char* url;
    const char* destination;  // null: no answer
  } const kCases[] = {
      {"https://www.bouncer.net/?to=https://dest.com/", "https://dest.com/"},
      {"https://www.bouncer.net./?to=https://dest.com/", "https://dest.com/"},
      // All-hosts rules add nothing to the host cache.
      {"https://other.com/?url=https://dest.com/", nullptr},
      {"https://www.bouncer.net/?to=https://www.bouncer.net/x", nullptr},
      {"https://192.168.0.1/?to=https://dest.com/", nullptr},
      {"file:///tmp/?to=https://dest.com/", nullptr},
  };
  for (const Case& c : kCases) {
    GURL destination;
    const bool answered = service_.Debounce(GURL(c.url), &destination);
    EXPECT_EQ(answered, c.destination != nullptr) << c.url;
    // A failed EXPECT_EQ does not end the loop, so both are tested here to keep a null destination
    // out of GURL.
    if (answered && c.destination) {
      EXPECT_EQ(destination, GURL(c.destination)) << c.url;
    }
  }
}

}  // namespace
}  // namespace debounce
