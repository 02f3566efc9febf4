// The domain-block throttle over a real filter-list service (rules from the
// custom filters) and the profile's real ephemeral storage service.

#include "components/pelva_palisar/browser/domain_block_navigation_throttle.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/files/scoped_temp_dir.h"
#include "base/strings/string_util.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/test/base/testing_profile.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_test_util.h"
#include "components/pelva_palisar/browser/domain_block_page.h"
#include "components/pelva_palisar/browser/domain_block_resources.h"
#include "components/pelva_palisar/browser/domain_block_tab_storage.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/testing_pref_service.h"
#include "components/security_interstitials/content/security_interstitial_tab_helper.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/browser/navigation_throttle_registry.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/navigation_simulator.h"
#include "content/public/test/open_url_recorder.h"
#include "net/base/net_errors.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva_palisar {
namespace {

using content::NavigationThrottle;
using security_interstitials::SecurityInterstitialTabHelper;

// The rules name the host alone, so the path here shows that a page deep inside the site is caught
// too, and that the interstitial's domain text leaves the path out.
constexpr char kBlocked[] = "https://blocked.example/page";
// Echoes each placeholder as name=value, so one string comparison covers the whole rendered page
// and a missing or swapped string shows up by its name.
constexpr char kTemplate[] =
    "tabTitle=$i18n{tabTitle};heading=$i18n{heading};"
    "primaryParagraph=$i18n{primaryParagraph};"
    "explanationParagraph=$i18n{explanationParagraph};"
    "dontWarnAgainText=$i18n{dontWarnAgainText};"
    "proceedAnywayText=$i18n{proceedAnywayText};goBackText=$i18n{goBackText};"
    "domain=$i18n{domain}";

// Adds what the browser's client would for every navigation.
class TestClient : public content::ContentBrowserClient {
 public:
  TestClient(AdBlockService* service,
             ephemeral_storage::EphemeralStorageService* ephemeral,
             HostContentSettingsMap* map)
      : service_(service), ephemeral_(ephemeral), map_(map) {}

  // The simulator calls this when a navigation starts, so the tests go through the same entry
  // point as a browser client and can count what was added to the registry.
  void CreateThrottlesForNavigation(
      content::NavigationThrottleRegistry& registry) override {
    // The provider belongs to the service, so a null service gives a null provider as well; that
    // is the case in which MaybeCreateAndAdd must add nothing.
    DomainBlockNavigationThrottle::MaybeCreateAndAdd(
        registry, service_, service_ ? service_->custom_filters_provider() : nullptr,
        ephemeral_, map_, "en-US");
  }

 private:
  // Borrowed pointers: the fixture must drop the client before the service and the profile's
  // objects go away.
  AdBlockService* const service_;
  ephemeral_storage::EphemeralStorageService* const ephemeral_;
  HostContentSettingsMap* const map_;
};

// Fixture that joins a real service, a real profile and a simulated tab. A test calls StartService
// first, since the client and the tab are null until then, then picks a mode for the URL and runs
// navigations through Start.
class DomainBlockNavigationThrottleTest : public testing::Test {
 protected:
  DomainBlockNavigationThrottleTest() {
    // The settings registration and the storage factory both come before the profile: a
    // keyed-service factory has to exist by the time a profile is built.
    content_settings::InstallPelvaContentSettings();
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    RegisterPrefsForAdBlockService(local_state_.registry());

    EXPECT_TRUE(pack_dir_.CreateUniqueTempDir());
    const base::FilePath pack = pack_dir_.GetPath().Append("strings.pak");
    // One-letter texts keep the expected page short and make each string distinguishable. The ids
    // are the ones DomainBlockPage asks for.
    EXPECT_TRUE(ui::DataPack::WritePack(
        pack, {{IDR_DOMAIN_BLOCK_INTERSTITIAL_HTML, kTemplate},
               {IDS_DOMAIN_BLOCK_TITLE, "T"},
               {IDS_DOMAIN_BLOCK_HEADING, "H"},
               {IDS_DOMAIN_BLOCK_PRIMARY_PARAGRAPH, "P"},
               {IDS_DOMAIN_BLOCK_EXPLANATION, "E"},
               {IDS_DOMAIN_BLOCK_DONT_WARN_AGAIN_BUTTON, "D"},
               {IDS_DOMAIN_BLOCK_PROCEED_ANYWAY_BUTTON, "A"},
               {IDS_DOMAIN_BLOCK_GO_BACK_BUTTON, "B"}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
  }

  // Tears down in order of use: the tab, then the client that borrows the service, then the
  // service. The last run of the loop lets tasks left by them finish while the prefs and the
  // profile still exist. The resource bundle is shared by the process, so it is cleaned up for the
  // next test to start its own.
  ~DomainBlockNavigationThrottleTest() override {
    contents_.reset();
    client_.reset();
    service_.reset();
    task_environment_.RunUntilIdle();
    ui::ResourceBundle::CleanupSharedInstance();
  }

  // Starts the service with `rules` as the user's custom filters. The pref is written before the
  // service is built and the loop is run afterwards, so the rules are in the engine before the
  // first navigation.
  void StartService(const std::string& rules) {
    local_state_.SetString(kAdBlockCustomFilters, rules);
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        CreateAdBlockTaskRunner(),
        AdBlockSubscriptionDownloadManager::DownloadManagerGetter(),
        base::FilePath());
    task_environment_.RunUntilIdle();
    // Made only now because it copies the service pointer; a client made earlier would hold null
    // and add no throttle.
    client_ = std::make_unique<TestClient>(service_.get(), ephemeral(), map());
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    contents_->SetDelegate(&recorder_);
  }

  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get());
  }
  ephemeral_storage::EphemeralStorageService* ephemeral() {
    return EphemeralStorageServiceFactory::GetForContext(profile_.get());
  }
  // Blocking cosmetic filtering for the site is what selects aggressive mode. Without this call a
  // blocked site is handled in 1PES mode, as StandardModeLoadsWith1PES asserts.
  void SetAggressive(const char* url) {
    SetCosmeticFilteringControlType(map(), ControlType::BLOCK, GURL(url));
  }

  // The navigation's answer to its start, once every check has answered.
  std::optional<NavigationThrottle::ThrottleCheckResult> Start(
      content::NavigationSimulator& navigation) {
    // The engine check answers from another task runner, so the start is first deferred. Running
    // the loop brings the answer back, and last_result() then holds the final decision instead of
    // the deferral.
    navigation.Start(client_.get());
    task_environment_.RunUntilIdle();
    return navigation.last_result();
  }

  // Null until something attaches the helper to the tab, so tests that expect no interstitial
  // check the pointer before using it.
  SecurityInterstitialTabHelper* helper() {
    return SecurityInterstitialTabHelper::FromWebContents(contents_.get());
  }
  // Null as long as no code has made the tab's storage; this getter does not create it.
  DomainBlockTabStorage* storage() {
    return DomainBlockTabStorage::FromWebContents(contents_.get());
  }
  // The URL serves as both the primary and the secondary side, so this reads the setting the site
  // gets for its own first-party cookies.
  ContentSetting Cookies(const char* url) {
    return map()->GetContentSetting(GURL(url), GURL(url),
                                    ContentSettingsType::COOKIES);
  }

  // Declared first, so it is built before and destroyed after the members that post tasks.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<TestingProfile> profile_;
  TestingPrefServiceSimple local_state_;
  base::ScopedTempDir pack_dir_;
  std::unique_ptr<AdBlockService> service_;
  std::unique_ptr<TestClient> client_;
  // Declared before the tab, which keeps a pointer to it as its delegate. It stores the URLs the
  // throttle asks the tab to open, so restarts can be checked without loading anything.
  content::OpenURLRecorder recorder_;
  std::unique_ptr<content::WebContents> contents_;
};

// Each condition of MaybeCreateAndAdd is switched off in turn: the main frame, the service, then
// the feature. The main-frame case in between, with one throttle, shows that the zeros come from
// the condition under test.
TEST_F(DomainBlockNavigationThrottleTest, AddedToMainFramesOnly) {
  StartService("||blocked.example^\n");
  {
    content::NavigationSimulator subframe(contents_.get(), GURL(kBlocked));
    subframe.set_is_in_main_frame(false);
    subframe.Start(client_.get());
    EXPECT_EQ(subframe.registry().throttle_count(), 0u);
  }
  {
    content::NavigationSimulator main(contents_.get(), GURL(kBlocked));
    main.Start(client_.get());
    EXPECT_EQ(main.registry().throttle_count(), 1u);
    // Lets the pending check answer while its navigation is still alive.
    task_environment_.RunUntilIdle();
  }
  {
    TestClient no_service(nullptr, ephemeral(), map());
    content::NavigationSimulator main(contents_.get(), GURL(kBlocked));
    main.Start(&no_service);
    EXPECT_EQ(main.registry().throttle_count(), 0u);
  }
  base::test::ScopedFeatureList features;
  // Same client and URL as the case that added a throttle, so only the feature can explain the
  // zero.
  features.InitAndDisableFeature(features::kPelvaDomainBlock);
  content::NavigationSimulator main(contents_.get(), GURL(kBlocked));
  main.Start(client_.get());
  EXPECT_EQ(main.registry().throttle_count(), 0u);
}

// The start is cancelled with the page as its error content, and the same page is attached to the
// tab, where its commands can reach it.
TEST_F(DomainBlockNavigationThrottleTest, AggressiveBlockShowsThePage) {
  StartService("||blocked.example^\n");
  SetAggressive(kBlocked);
  // Counts only samples recorded after this point. In these tests the total stands for the number
  // of engine checks made.
  base::HistogramTester histograms;
  content::NavigationSimulator navigation(contents_.get(), GURL(kBlocked));
  auto result = Start(navigation);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->action(), NavigationThrottle::CANCEL);
  EXPECT_EQ(result->net_error_code(), net::ERR_BLOCKED_BY_CLIENT);
  EXPECT_EQ(result->error_page_content(),
            std::optional<std::string>(
                "tabTitle=T;heading=H;primaryParagraph=P;"
                "explanationParagraph=E;dontWarnAgainText=D;"
                "proceedAnywayText=A;goBackText=B;"
                "domain=https://blocked.example"));
  ASSERT_TRUE(helper() && helper()->GetBlockingPage());
  EXPECT_EQ(helper()->GetBlockingPage()->GetTypeForTesting(),
            DomainBlockPage::kTypeForTesting);
  histograms.ExpectTotalCount(kDomainBlockShouldBlockHistogram, 1);
}

// An exception undoes a plain block rule, but not one marked $important. Each URL is put in
// aggressive mode, so a navigation that goes through does so because of the rules and not the
// mode.
TEST_F(DomainBlockNavigationThrottleTest, ExceptionsAndImportantRules) {
  StartService(
      "||excepted.example^\n@@||excepted.example^\n"
      "||important.example^$important\n@@||important.example^\n");
  const struct {
    const char* url;
    bool blocked;
  } kCases[] = {
      {"https://excepted.example/", false},
      {"https://important.example/", true},
      {"https://unlisted.example/", false},
  };
  for (const auto& c : kCases) {
    SetAggressive(c.url);
    content::NavigationSimulator navigation(contents_.get(), GURL(c.url));
    auto result = Start(navigation);
    ASSERT_TRUE(result) << c.url;
    EXPECT_EQ(result->action() == NavigationThrottle::CANCEL, c.blocked)
        << c.url;
  }
}

// Proceeding is good for one reload only. The sample count tells a skipped check from a check that
// found nothing: it stays at 1 across the reload and reaches 2 with the navigation after it.
TEST_F(DomainBlockNavigationThrottleTest, ProceedingReloadsOnceUnchecked) {
  StartService("||blocked.example^\n");
  SetAggressive(kBlocked);
  base::HistogramTester histograms;
  {
    content::NavigationSimulator navigation(contents_.get(), GURL(kBlocked));
    Start(navigation);
  }
  // Command 1 is "proceed". It marks the tab and then reloads it; the loop is run so that the
  // reload is seen by the controller.
  helper()->HandleCommand("1");
  task_environment_.RunUntilIdle();
  EXPECT_EQ(contents_->GetController().reload_count(), 1);
  EXPECT_FALSE(contents_->GetController().last_reload_checked_for_repost());
  EXPECT_TRUE(storage()->is_proceeding());
  {
    // The reload: through without a check, up to its response.
    content::NavigationSimulator reload(contents_.get(), GURL(kBlocked));
    // Uses the simulator's own Start, with no loop run after it: the answer must be there at once,
    // as no check is sent to the task runner.
    auto result = reload.Start(client_.get());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action(), NavigationThrottle::PROCEED);
    // The mark has to last until the response, so that redirects of the reload pass as well, and
    // is cleared there so that the next navigation is checked again.
    reload.ReadyToCommit();
    EXPECT_FALSE(storage()->is_proceeding());
  }
  histograms.ExpectTotalCount(kDomainBlockShouldBlockHistogram, 1);
  content::NavigationSimulator later(contents_.get(), GURL(kBlocked));
  auto result = Start(later);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->net_error_code(), net::ERR_BLOCKED_BY_CLIENT);
  histograms.ExpectTotalCount(kDomainBlockShouldBlockHistogram, 2);
}

// Setting the choice writes nothing by itself. The final state counts when the user proceeds, so
// on, off, on and then proceed leaves one exception per site.
TEST_F(DomainBlockNavigationThrottleTest, DontWarnAgainAddsOneException) {
  StartService("||blocked.example^\n||forced.example^$important\n");
  for (const char* url : {kBlocked, "https://forced.example/"}) {
    SCOPED_TRACE(url);
    SetAggressive(url);
    {
      content::NavigationSimulator navigation(contents_.get(), GURL(url));
      Start(navigation);
    }
    ASSERT_TRUE(helper()->GetBlockingPage());
    helper()->HandleCommand("8");
    helper()->HandleCommand("9");
    helper()->HandleCommand("8");
    helper()->HandleCommand("1");
    task_environment_.RunUntilIdle();
    // No reload is simulated here, so nothing clears the mark; left set, it would let the next
    // navigation through without a check.
    storage()->set_is_proceeding(false);
  }
  // Each exception is appended between two newlines. As the text before it already ends in one, a
  // blank line separates the entries.
  EXPECT_EQ(local_state_.GetString(kAdBlockCustomFilters),
            "||blocked.example^\n||forced.example^$important\n"
            "\n@@||blocked.example^$first-party\n"
            "\n@@||forced.example^$first-party\n");
  // The saved exception has reached the engine, so the site now loads even though its mode is
  // still aggressive.
  content::NavigationSimulator again(contents_.get(), GURL(kBlocked));
  auto result = Start(again);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->action(), NavigationThrottle::PROCEED);
  content::NavigationSimulator forced(contents_.get(),
                                      GURL("https://forced.example/"));
  result = Start(forced);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->net_error_code(), net::ERR_BLOCKED_BY_CLIENT)
      << "an important rule wins over the exception";
}

// Input that is not exactly a known command must have no effect. "2" is a number with no command
// behind it, and "1 " would proceed if the parser tolerated a trailing space.
TEST_F(DomainBlockNavigationThrottleTest, PageCommands) {
  StartService("||blocked.example^\n");
  SetAggressive(kBlocked);
  content::NavigationSimulator navigation(contents_.get(), GURL(kBlocked));
  Start(navigation);
  ASSERT_TRUE(helper()->GetBlockingPage());
  for (const char* ignored :
       {"\"pageLoadComplete\"", "pageLoadComplete", "2", "-1", "1 ", "x", ""}) {
    helper()->HandleCommand(ignored);
  }
  EXPECT_EQ(contents_->GetController().reload_count(), 0);
  // The storage may not exist at all at this point, which also means that nobody has proceeded.
  EXPECT_FALSE(storage() && storage()->is_proceeding());
  // Nothing to go back to: the safe page.
  helper()->HandleCommand("0");
  EXPECT_EQ(contents_->GetLastCommittedURL(), GURL("about:blank"));
}

// The rule blocks nothing; it only strips `utm`, turning /p?utm=1&a=2 into /p?a=2. The running
// navigation is aborted and the tab is asked to open the stripped URL instead.
TEST_F(DomainBlockNavigationThrottleTest, RewriteOnlyMatchRestartsInAggressiveMode) {
  StartService("||rewrite.example^$removeparam=utm\n");
  const char kUrl[] = "https://rewrite.example/p?utm=1&a=2";
  SetAggressive(kUrl);
  content::NavigationSimulator navigation(contents_.get(), GURL(kUrl));
  auto result = Start(navigation);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->net_error_code(), net::ERR_ABORTED);
  ASSERT_EQ(recorder_.opened.size(), 1u);
  EXPECT_EQ(recorder_.opened[0].url, GURL("https://rewrite.example/p?a=2"));
  // The transition is a bit field, so the qualifier is tested with a mask and not by equality.
  EXPECT_TRUE(recorder_.opened[0].transition &
              ui::PAGE_TRANSITION_CLIENT_REDIRECT);
  EXPECT_TRUE(recorder_.opened[0].redirect_chain.empty());

  // 1PES mode: the rewrite is not taken.
  SetCosmeticFilteringControlType(map(), ControlType::BLOCK_THIRD_PARTY,
                                  GURL(kUrl));
  ASSERT_EQ(GetDomainBlockingType(map(), GURL(kUrl)), DomainBlockingType::k1PES);
  content::NavigationSimulator standard(contents_.get(), GURL(kUrl));
  Start(standard);
  // Entry 0 is the restart from the aggressive part, so the search begins at 1. Other restarts are
  // allowed here; only the rewritten URL is not.
  for (size_t i = 1; i < recorder_.opened.size(); ++i) {
    EXPECT_NE(recorder_.opened[i].url, GURL("https://rewrite.example/p?a=2"))
        << "taken in 1PES mode";
  }
}

TEST_F(DomainBlockNavigationThrottleTest, StandardModeLoadsWith1PES) {
  StartService("||blocked.example^\n||192.0.2.1^\n||refused.example^\n");
  // Gives the site a cookie rule of its own before any navigation, for the last part of this test.
  map()->SetContentSettingCustomScope(
      ContentSettingsPattern::FromString("[*.]refused.example"),
      ContentSettingsPattern::Wildcard(), ContentSettingsType::COOKIES,
      CONTENT_SETTING_BLOCK);
  ASSERT_EQ(GetDomainBlockingType(map(), GURL(kBlocked)),
            DomainBlockingType::k1PES);
  {
    content::NavigationSimulator first(contents_.get(), GURL(kBlocked));
    auto result = Start(first);
    ASSERT_TRUE(result);
    // The first attempt is aborted and the same URL opened again, because 1PES has to be on before
    // the site loads. The session-only cookie setting is the visible sign that it is.
    EXPECT_EQ(result->net_error_code(), net::ERR_ABORTED);
    ASSERT_EQ(recorder_.opened.size(), 1u);
    EXPECT_EQ(recorder_.opened[0].url, GURL(kBlocked));
    EXPECT_EQ(Cookies(kBlocked), CONTENT_SETTING_SESSION_ONLY);
    EXPECT_FALSE(helper() && helper()->GetBlockingPage());
  }
  {
    // The restart: the site's own session-only rule lets it through.
    content::NavigationSimulator second(contents_.get(), GURL(kBlocked));
    auto result = Start(second);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->action(), NavigationThrottle::PROCEED);
    // Still the one restart from before; a second would mean that the site restarts without end.
    EXPECT_EQ(recorder_.opened.size(), 1u);
  }
  {
    // A navigation that is not blocked lets go of the tab's scope.
    content::NavigationSimulator elsewhere(contents_.get(),
                                           GURL("https://fine.example/"));
    Start(elsewhere);
    // With the tab's scope gone, the site's session-only setting goes too.
    EXPECT_NE(Cookies(kBlocked), CONTENT_SETTING_SESSION_ONLY);
  }
  // No 1PES for an address or a site with a cookie rule: loaded as it is.
  for (const char* url : {"https://192.0.2.1/", "https://refused.example/"}) {
    content::NavigationSimulator navigation(contents_.get(), GURL(url));
    auto result = Start(navigation);
    ASSERT_TRUE(result) << url;
    EXPECT_EQ(result->action(), NavigationThrottle::PROCEED) << url;
    // The count stays at 1: neither URL is restarted, since 1PES could not be turned on for it.
    EXPECT_EQ(recorder_.opened.size(), 1u) << url;
  }
}

// A harmless first hop must not exempt the rest of the navigation. The start and the redirect are
// each checked, which gives two samples.
TEST_F(DomainBlockNavigationThrottleTest, RedirectsAreCheckedLikeStarts) {
  StartService("||blocked.example^\n");
  SetAggressive(kBlocked);
  base::HistogramTester histograms;
  content::NavigationSimulator navigation(contents_.get(),
                                          GURL("https://fine.example/"));
  SetAggressive("https://fine.example/");
  auto result = Start(navigation);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->action(), NavigationThrottle::PROCEED);
  // The redirect is deferred like a start, so the loop has to run before the result is read.
  navigation.Redirect(GURL(kBlocked));
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(navigation.last_result());
  EXPECT_EQ(navigation.last_result()->net_error_code(),
            net::ERR_BLOCKED_BY_CLIENT);
  histograms.ExpectTotalCount(kDomainBlockShouldBlockHistogram, 2);
}

}  // namespace
}  // namespace pelva_palisar
