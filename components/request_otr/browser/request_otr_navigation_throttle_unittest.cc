// The request-OTR throttle, its interstitial and the tab's off-the-record
// mode, over the profile's real ephemeral storage service.

#include "components/request_otr/browser/request_otr_navigation_throttle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/history/history_tab_helper.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/infobars/content/content_infobar_manager.h"
#include "components/infobars/core/confirm_infobar_delegate.h"
#include "components/infobars/core/infobar.h"
#include "components/prefs/testing_pref_service.h"
#include "components/request_otr/browser/request_otr_blocking_page.h"
#include "components/request_otr/browser/request_otr_component_installer.h"
#include "components/request_otr/browser/request_otr_service.h"
#include "components/request_otr/browser/request_otr_storage_tab_helper.h"
#include "components/request_otr/browser/request_otr_tab_helper.h"
#include "components/security_interstitials/content/security_interstitial_tab_helper.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/navigation_simulator.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"

namespace request_otr {
namespace {

using content::NavigationThrottle;
using security_interstitials::SecurityInterstitialTabHelper;

// Covered by the one include pattern the fixture applies, while kOtherSite matches no rule, so
// only its response header can bring up the page.
constexpr char kRuleSite[] = "https://sensitive-site.com/page";
constexpr char kOtherSite[] = "https://plain.example/";

// Each entry between commas is trimmed and compared with "1" as text, not as a number: "0, 1" asks
// through its second entry, while "11", "01" and "1.0" do not.
TEST(RequestOTRHeaderTest, CommaSeparatedValuesWithoutCase) {
  const struct {
    const char* value;
    bool asks;
  } kCases[] = {
      {"1", true},       {" 1 ", true},     {"0, 1", true},   {"x,1,y", true},
      {"0", false},      {"", false},       {"11", false},    {"1;q=1", false},
      {"true", false},   {",,", false},     {"01", false},    {"1.0", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(RequestOTRHeaderValueAsksOTR(c.value), c.asks) << c.value;
  }
  EXPECT_FALSE(ResponseAsksOTR(nullptr));
  // Raw headers are lines split by NUL with a double NUL at the end, so the length is passed
  // explicitly; built from a plain C string, the text would stop after the status line. The first
  // header line says 0 and the second says 1 in another letter case, so looking at the first line
  // alone would fail.
  constexpr char kRaw[] = "HTTP/1.1 200 OK\0request-otr: 0\0Request-OTR: 1\0\0";
  auto headers = base::MakeRefCounted<net::HttpResponseHeaders>(
      std::string(kRaw, sizeof(kRaw) - 1));
  EXPECT_TRUE(ResponseAsksOTR(headers.get()));
}

// Installs the throttle under test as the only one. It borrows its three pointers, so the fixture
// declares it after the objects they point to.
class TestClient : public content::ContentBrowserClient {
 public:
  TestClient(RequestOTRService* service,
             ephemeral_storage::EphemeralStorageService* ephemeral,
             PrefService* prefs)
      : service_(service), ephemeral_(ephemeral), prefs_(prefs) {}

  // Every navigation gets a new throttle, so whatever carries over from one navigation to the next
  // lives in the tab's storage or the pref.
  void CreateThrottlesForNavigation(
      content::NavigationThrottleRegistry& registry) override {
    registry.AddThrottle(std::make_unique<RequestOTRNavigationThrottle>(
        registry, service_, ephemeral_, prefs_, "en-US"));
  }

 private:
  RequestOTRService* const service_;
  ephemeral_storage::EphemeralStorageService* const ephemeral_;
  PrefService* const prefs_;
};

class RequestOTRNavigationThrottleTest : public testing::Test {
 protected:
  RequestOTRNavigationThrottleTest() {
    // Comes first because the tab's storage is null while the feature is off.
    features_.InitAndEnableFeature(features::kPelvaRequestOTRTab);
    // A keyed service factory has to be registered before a profile is built for the profile to
    // know of it, hence the call whose result is dropped.
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    // With 0 the interstitial is shown; the tests below expect 1 after a remembered off-the-record
    // choice and 2 after a remembered normal one.
    prefs_.registry()->RegisterIntegerPref(kRequestOTRActionOption, 0);
    service_.ApplyConfig(R"([{"include": ["https://sensitive-site.com/*"]}])");
    client_ = std::make_unique<TestClient>(
        &service_, EphemeralStorageServiceFactory::GetForContext(profile_.get()),
        &prefs_);
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    infobars::ContentInfoBarManager::CreateForWebContents(contents_.get());
    RequestOTRTabHelper::MaybeCreateForWebContents(contents_.get());
    // The hook is static and would outlive this fixture, so the destructor sets it back to an
    // empty one.
    HistoryTabHelper::SetShouldSkipRecordingHook(
        base::BindRepeating(&ShouldSkipHistoryForTab));
    HistoryTabHelper::CreateForWebContents(contents_.get());
  }

  ~RequestOTRNavigationThrottleTest() override {
    HistoryTabHelper::SetShouldSkipRecordingHook({});
    // The tab goes first, while the profile, service and client it uses still exist; the run after
    // it lets tasks posted by its teardown finish before the profile goes too.
    contents_.reset();
    task_environment_.RunUntilIdle();
  }

  // Runs a navigation to `url` up to its commit, as far as the throttle lets
  // it; answers whatever ended it, or PROCEED after a commit.
  NavigationThrottle::ThrottleCheckResult Navigate(
      const char* url,
      const char* header = nullptr) {
    content::NavigationSimulator navigation(contents_.get(), GURL(url));
    if (header) {
      // The pieces keep their NULs by explicit lengths: "x, 1" gives the status line, NUL,
      // "Request-OTR: x, 1" and the closing double NUL.
      constexpr char kStatus[] = "HTTP/1.1 200 OK\0Request-OTR: ";
      navigation.set_response_headers(
          base::MakeRefCounted<net::HttpResponseHeaders>(
              std::string(kStatus, sizeof(kStatus) - 1) + header +
              std::string("\0\0", 2)));
    }
    navigation.Start(client_.get());
    // Lets the answer of the ephemeral storage scope arrive, so that a navigation held on the
    // "always" path has gone on before its result is read.
    task_environment_.RunUntilIdle();
    // A rule site ends here, before there is a response; a header can only stop the navigation in
    // the next stage.
    if (navigation.last_result()->action() != NavigationThrottle::PROCEED) {
      return *navigation.last_result();
    }
    navigation.ReadyToCommit();
    task_environment_.RunUntilIdle();
    // No result once the tasks have run means the navigation is still held, which is answered as
    // DEFER.
    if (!navigation.last_result() ||
        navigation.last_result()->action() != NavigationThrottle::PROCEED) {
      return navigation.last_result().value_or(NavigationThrottle::DEFER);
    }
    navigation.Commit();
    return NavigationThrottle::PROCEED;
  }

  // Null until the tab's storage is first made, so tests read it only after a navigation has
  // started.
  RequestOTRTabStorage* storage() {
    return RequestOTRTabStorage::FromWebContents(contents_.get());
  }
  SecurityInterstitialTabHelper* helper() {
    return SecurityInterstitialTabHelper::FromWebContents(contents_.get());
  }
  const std::vector<infobars::InfoBar*>& infobars() {
    return infobars::ContentInfoBarManager::FromWebContents(contents_.get())
        ->infobars();
  }
  size_t visits() {
    return HistoryTabHelper::FromWebContents(contents_.get())->visits().size();
  }
  // The URL serves as both the requesting and the top-level site, which asks for the first-party
  // cookie setting.
  ContentSetting Cookies(const char* url) {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get())
        ->GetContentSetting(GURL(url), GURL(url), ContentSettingsType::COOKIES);
  }
  // Tests play the requested reload themselves with another Navigate() call.
  int reloads() { return contents_->GetController().reload_count(); }

  // Members are destroyed in reverse order: the feature list and task environment outlive the
  // profile, and the client goes before the service and prefs it points to.
  base::test::ScopedFeatureList features_;
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  TestingPrefServiceSimple prefs_;
  RequestOTRService service_;
  std::unique_ptr<TestClient> client_;
  std::unique_ptr<content::WebContents> contents_;
};

// No header is given, so the block comes from the URL alone.
TEST_F(RequestOTRNavigationThrottleTest, RuleSiteShowsThePage) {
  auto result = Navigate(kRuleSite);
  EXPECT_EQ(result.action(), NavigationThrottle::CANCEL);
  EXPECT_EQ(result.net_error_code(), net::ERR_BLOCKED_BY_CLIENT);
  ASSERT_TRUE(result.error_page_content());
  ASSERT_TRUE(helper() && helper()->GetBlockingPage());
  EXPECT_EQ(helper()->GetBlockingPage()->GetTypeForTesting(),
            RequestOTRBlockingPage::kTypeForTesting);
  EXPECT_TRUE(storage()->interstitial_shown());

  // Shown again for a rule site, also when reached by a redirect.
  content::NavigationSimulator navigation(contents_.get(), GURL(kOtherSite));
  navigation.Start(client_.get());
  // The start must pass, so that the block below can only come from the redirect. The tab has
  // already shown the page once, which does not hold back a rule site.
  ASSERT_EQ(navigation.last_result()->action(), NavigationThrottle::PROCEED);
  navigation.Redirect(GURL(kRuleSite));
  EXPECT_EQ(navigation.last_result()->net_error_code(),
            net::ERR_BLOCKED_BY_CLIENT);
}

TEST_F(RequestOTRNavigationThrottleTest, HeaderShowsThePageOncePerTab) {
  // Neither entry is "1", so nothing is shown and the tab's one header interstitial is still
  // unused for the next call.
  EXPECT_EQ(Navigate(kOtherSite, "0, TRUE").action(), NavigationThrottle::PROCEED);
  auto result = Navigate(kOtherSite, "x, 1");
  EXPECT_EQ(result.net_error_code(), net::ERR_BLOCKED_BY_CLIENT);
  // Going on normally needs no scope, so the reload is counted at once, without running any task.
  helper()->HandleCommand("0");
  EXPECT_EQ(reloads(), 1);
  EXPECT_TRUE(storage()->decided());
  // Passes on the user's decision, which this response uses up. The third site then passes only
  // because the tab has already shown the page: the limit is per tab, not per site.
  EXPECT_EQ(Navigate(kOtherSite, "1").action(), NavigationThrottle::PROCEED);
  EXPECT_FALSE(storage()->decided()) << "cleared at the response";
  EXPECT_EQ(Navigate("https://third.example/", "1").action(),
            NavigationThrottle::PROCEED);
}

// The header asks for the page in both rounds, and each round has just one reason to ignore it: a
// same-document navigation without an error, then a new document whose request failed.
TEST_F(RequestOTRNavigationThrottleTest, SameDocumentAndFailedResponses) {
  const char kRaw[] = "HTTP/1.1 200 OK\0Request-OTR: 1\0\0";
  for (bool same_document : {true, false}) {
    content::MockNavigationHandle handle(GURL(kOtherSite), contents_.get());
    handle.set_is_same_document(same_document);
    handle.set_net_error_code(same_document ? net::OK : net::ERR_ABORTED);
    handle.set_response_headers(base::MakeRefCounted<net::HttpResponseHeaders>(
        std::string(kRaw, sizeof(kRaw) - 1)));
    content::NavigationThrottleRegistry registry(&handle);
    client_->CreateThrottlesForNavigation(registry);
    // Stays empty if the callback never runs, which tells a held navigation from one allowed to
    // proceed.
    std::optional<NavigationThrottle::ThrottleCheckResult> result;
    registry.WillProcessResponse(base::BindOnce(
        [](std::optional<NavigationThrottle::ThrottleCheckResult>* out,
           NavigationThrottle::ThrottleCheckResult r) { *out = r; },
        &result));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action(), NavigationThrottle::PROCEED) << same_document;
  }
}

TEST_F(RequestOTRNavigationThrottleTest, ChoicesAreRememberedAsChosen) {
  const struct {
    const char* command;
    int stored;
    bool requested_otr;
  } kCases[] = {
      {"1", 1, true},
      {"0", 2, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    // The first case leaves 1 behind, which would open the site off the record instead of showing
    // the page.
    prefs_.SetInteger(kRequestOTRActionOption, 0);
    // The marks are kept per tab: in the old tab the decision just made would let the next
    // navigation through unchecked. The new tab has no infobar or history helper, so this test
    // must not call infobars() or visits().
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    ASSERT_EQ(Navigate(kRuleSite).net_error_code(), net::ERR_BLOCKED_BY_CLIENT);
    // Only an exact known number counts. Read loosely, "1a" would become the choice 1 and show up
    // as a reload.
    for (const char* ignored : {"\"pageLoadComplete\"", "7", "-1", " 8", "1a"}) {
      helper()->HandleCommand(ignored);
    }
    EXPECT_EQ(reloads(), 0);
    // Sent before the choice, which then ends up in the pref: "1" is stored as 1 and "0" as 2.
    helper()->HandleCommand("8");
    helper()->HandleCommand(c.command);
    task_environment_.RunUntilIdle();
    EXPECT_EQ(prefs_.GetInteger(kRequestOTRActionOption), c.stored);
    EXPECT_EQ(storage()->requested_otr(), c.requested_otr);
    EXPECT_TRUE(storage()->decided());
    EXPECT_EQ(reloads(), 1) << "once, after the scope's answer";
    // This reload skips the check for a repeated form post; the one made on leaving the mode, in
    // the last test, asks for it.
    EXPECT_FALSE(contents_->GetController().last_reload_checked_for_repost());
  }
}

TEST_F(RequestOTRNavigationThrottleTest, AlwaysOpensOffTheRecordWithoutReload) {
  prefs_.SetInteger(kRequestOTRActionOption, 1);
  content::NavigationSimulator navigation(contents_.get(), GURL(kRuleSite));
  // An empty result means the navigation is deferred. The tab is already marked off the record by
  // then, before the scope has answered.
  auto started = navigation.Start(client_.get());
  EXPECT_FALSE(started) << "held until the scope answers";
  EXPECT_TRUE(storage()->requested_otr());
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(navigation.last_result());
  EXPECT_EQ(navigation.last_result()->action(), NavigationThrottle::PROCEED);
  // The held navigation itself goes on, so no reload is needed, and the tab's hold on the scope
  // already makes the site's cookies session-only.
  EXPECT_EQ(reloads(), 0);
  EXPECT_FALSE(helper() && helper()->GetBlockingPage());
  EXPECT_EQ(Cookies(kRuleSite), CONTENT_SETTING_SESSION_ONLY);
}

TEST_F(RequestOTRNavigationThrottleTest, OffTheRecordModeAndLeavingIt) {
  ASSERT_EQ(Navigate(kRuleSite).net_error_code(), net::ERR_BLOCKED_BY_CLIENT);
  helper()->HandleCommand("1");
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(storage()->requested_otr());
  EXPECT_EQ(Cookies(kRuleSite), CONTENT_SETTING_SESSION_ONLY);

  // The reload, then another rule site: neither is checked.
  EXPECT_EQ(Navigate(kRuleSite).action(), NavigationThrottle::PROCEED);
  EXPECT_EQ(Navigate("https://sensitive-site.com/other").action(),
            NavigationThrottle::PROCEED);
  // In this mode the header is ignored as well as the rules.
  EXPECT_EQ(Navigate(kOtherSite, "1").action(), NavigationThrottle::PROCEED);
  // Three pages have committed, yet the history hook kept each of them out.
  EXPECT_EQ(visits(), 0u);
  ASSERT_EQ(infobars().size(), 1u) << "one infobar, shown on every page";

  auto* delegate = static_cast<infobars::ConfirmInfoBarDelegate*>(
      infobars()[0]->delegate());
  // Choosing off the record has already reloaded once, so only the difference counts.
  const int reloads_before = reloads();
  // Accept() returning true says that the bar may close; removing it is left to the caller, here
  // the test.
  ASSERT_TRUE(delegate->Accept());
  infobars()[0]->RemoveSelf();
  EXPECT_FALSE(storage()->requested_otr());
  // Without this mark the reload of the rule site would bring the interstitial straight back.
  EXPECT_TRUE(storage()->decided());
  EXPECT_EQ(reloads(), reloads_before + 1);
  EXPECT_TRUE(contents_->GetController().last_reload_checked_for_repost());
  EXPECT_NE(Cookies(kRuleSite), CONTENT_SETTING_SESSION_ONLY)
      << "the tab let go of its scope";

  EXPECT_EQ(Navigate(kOtherSite).action(), NavigationThrottle::PROCEED);
  // The earlier count was 0, so this is the first page recorded since the tab left the mode, and
  // its commit adds no new infobar.
  EXPECT_EQ(visits(), 1u);
  EXPECT_TRUE(infobars().empty());
}

}  // namespace
}  // namespace request_otr
