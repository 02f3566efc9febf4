/*
 * Exercises the client's overrides against a test browser process and profile: child process
 * switches, URL rewriting, dark mode, effective URLs, worker fingerprinting answers, referrers,
 * storage tokens, copied links and the user agent. Tests set up state through the profile's
 * settings map, its services or the process-wide command line, then call the client directly and
 * compare its answer. Table rows often share that state, so a row sets what it depends on. The
 * fixture builds the browser process before the profile and takes them down in reverse.
 */
#include "app/pelva_content_browser_client.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "base/command_line.h"
#include "base/files/scoped_temp_dir.h"
#include "base/memory/ref_counted.h"
#include "base/strings/string_number_conversions.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/startup_data.h"
#include "chrome/test/base/testing_profile.h"
#include "components/ephemeral_storage/ephemeral_storage_service.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/ephemeral_storage/ephemeral_storage_tab_helper.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/browser/vremming_session_tokens.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/profile_metrics/browser_profile_type.h"
#include "components/url_sanitizer/browser/features.h"
#include "components/url_sanitizer/browser/url_sanitizer_service.h"
#include "content/public/browser/browser_url_handler.h"
#include "content/public/browser/site_instance.h"
#include "content/public/browser/web_contents.h"
#include "content/public/common/content_switches.h"
#include "content/public/test/mock_render_process_host.h"
#include "content/public/test/web_contents_tester.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/common/extension.h"
#include "extensions/common/url_pattern.h"
#include "mac/test/scoped_os_version.h"
#include "third_party/blink/public/common/web_preferences/web_preferences.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace {

using pelva_palisar::ControlType;

// Owns the chain that the client's answers rest on: a temporary directory, startup data with local
// state, the browser process and a profile.
class PelvaContentBrowserClientTest : public testing::Test {
 protected:
  void SetUp() override {
    // The service factories have to exist before the profile is created, or its services would not
    // be set up with it.
    ChromeBrowserMainExtraPartsProfiles::
        EnsureBrowserContextKeyedServiceFactoriesBuilt();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    // The process receives a raw pointer to the startup data, so startup_data_ has to outlive it;
    // the member order below sees to that.
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    profile_ = std::make_unique<TestingProfile>();
  }

  void TearDown() override {
    // Pending tasks may still use the profile or the process, so they run before either is
    // destroyed.
    task_environment_.RunUntilIdle();
    profile_.reset();
    process_.reset();
    // The command line belongs to the whole test process, so a switch left behind would change the
    // tests that run later. Removing one that was not set does no harm.
    for (const char* name : {"test-type", "use-google-translate-endpoint",
                             "user-agent", "enable-isolated-web-apps"}) {
      base::CommandLine::ForCurrentProcess()->RemoveSwitch(name);
    }
  }

  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(profile_.get());
  }

  // The switches a child of `type` gets, launched for `host_id`.
  base::CommandLine ChildCommandLine(const std::string& type, int host_id) {
    base::CommandLine command_line(base::CommandLine::NO_PROGRAM);
    command_line.AppendSwitchASCII(switches::kProcessType, type);
    // Added up front as if the platform had set it, so that tests can tell whether the client
    // removes it.
    command_line.AppendSwitch("enable-isolated-web-apps-in-renderer");
    client_.AppendExtraCommandLineSwitches(&command_line, host_id);
    return command_line;
  }

  // Commits the URL through the tester, with no real load, so tests can use made-up hosts.
  std::unique_ptr<content::WebContents> TabAt(const std::string& url) {
    auto contents =
        content::WebContentsTester::CreateTestWebContents(profile_.get());
    content::WebContentsTester::For(contents.get())
        ->NavigateAndCommit(GURL(url));
    return contents;
  }

  // First among the members, so that it is destroyed after everything that may post tasks.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
  std::unique_ptr<TestingProfile> profile_;
  PelvaContentBrowserClient client_;
};

// The token is chosen by the profile behind the renderer's host id: a regular profile gets one, an
// off-the-record profile the other.
TEST_F(PelvaContentBrowserClientTest, RenderersGetTheTokenOfTheirProfileKind) {
  const pelva_palisar::VremmingSessionTokens* tokens =
      process_->vremming_session_tokens();
  const std::string regular_token =
      base::NumberToString(tokens->GetRendererToken(/*regular_profile=*/true));
  const std::string other_token =
      base::NumberToString(tokens->GetRendererToken(/*regular_profile=*/false));
  // Were the two tokens equal, the table below could not tell a right choice from a wrong one.
  ASSERT_NE(regular_token, other_token);

  content::MockRenderProcessHost regular(profile_.get());
  content::MockRenderProcessHost off_the_record(
      profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true));
  struct Case {
    const char* name;
    int host_id;
    bool test_type;
    // A reference to one of the two strings above, which live until the test ends.
    const std::string& expected;
  } const kCases[] = {
      {"regular", regular.GetID(), false, regular_token},
      {"off the record", off_the_record.GetID(), false, other_token},
      {"unknown host", -7, false, other_token},
      // "test-type" changes nothing: tests see the real tokens.
      {"regular, test-type", regular.GetID(), true, regular_token},
      {"off the record, test-type", off_the_record.GetID(), true, other_token},
  };
  for (const Case& c : kCases) {
    base::CommandLine* browser = base::CommandLine::ForCurrentProcess();
    // Starts each row without the switch, which an earlier row may have added.
    browser->RemoveSwitch("test-type");
    if (c.test_type) {
      browser->AppendSwitch("test-type");
    }
    const base::CommandLine child =
        ChildCommandLine(switches::kRendererProcess, c.host_id);
    EXPECT_EQ(child.GetSwitchValueASCII("pelva_session_token"), c.expected)
        << c.name;
    // ChildCommandLine put this switch in beforehand, so its absence shows that the client takes
    // it away from renderers.
    EXPECT_FALSE(child.HasSwitch("enable-isolated-web-apps-in-renderer"))
        << c.name;
  }
}

// The renderer inherits the endpoint from the browser's command line. Other process types get
// neither that nor a token, and they keep the switch that renderers lose.
TEST_F(PelvaContentBrowserClientTest, OnlyRenderersGetTheSystemsSwitches) {
  base::CommandLine::ForCurrentProcess()->AppendSwitchASCII(
      "use-google-translate-endpoint", "https://translate.example/");
  content::MockRenderProcessHost host(profile_.get());
  EXPECT_EQ(ChildCommandLine(switches::kRendererProcess, host.GetID())
                .GetSwitchValueASCII("use-google-translate-endpoint"),
            "https://translate.example/");
  for (const char* type :
       {switches::kGpuProcess, switches::kUtilityProcess, "renderer-x"}) {
    const base::CommandLine child = ChildCommandLine(type, host.GetID());
    EXPECT_FALSE(child.HasSwitch("pelva_session_token")) << type;
    EXPECT_FALSE(child.HasSwitch("use-google-translate-endpoint")) << type;
    EXPECT_TRUE(child.HasSwitch("enable-isolated-web-apps-in-renderer"))
        << type;
  }
}

// The rewriters have to run before the platform's own, which then handles the resulting chrome
// URL.
TEST_F(PelvaContentBrowserClientTest,
       InternalURLsAreRewrittenBeforeThePlatform) {
  content::BrowserURLHandler handler;
  client_.BrowserURLHandlerCreated(&handler);
  // Each row gives the input, whether some handler took it, and the URL afterwards. For adblock
  // the path is dropped but query and fragment stay, so /x?q#f ends as /palisar/filters?q#f; sync
  // keeps its query in the same way, while welcome drops path and query alike. Hosts match whole,
  // so adblocker and syncs pass through, gaining at most the slash that URL parsing adds.
  struct Case {
    const char* url;
    bool handled;
    const char* expected;
  } const kCases[] = {
      // Handled by the platform's handler, which sees the settings page.
      {"tessal://adblock", true, "chrome://settings/palisar/filters"},
      {"chrome://adblock/x?q#f", true, "chrome://settings/palisar/filters?q#f"},
      {"tessal://welcome/any/path?q", true, "chrome://welcome/"},
      {"tessal://sync/x?q", true, "chrome://settings/pelvaSync?q"},
      {"tessal://adblocker", false, "tessal://adblocker/"},
      {"tessal://syncs/", false, "tessal://syncs/"},
      {"https://adblock/", false, "https://adblock/"},
      // The platform's own pages still reach the platform.
      {"chrome://version/", true, "chrome://version/"},
  };
  for (const Case& c : kCases) {
    GURL url(c.url);
    // Rewrites url in place, which is why the same variable is compared afterwards.
    EXPECT_EQ(handler.RewriteURLIfNecessary(&url, profile_.get()), c.handled)
        << c.url;
    EXPECT_EQ(url.spec(), c.expected) << c.url;
  }
}

// A site with fingerprinting set to BLOCK is shown the light scheme even when the user prefers
// dark. The test then removes one condition at a time.
TEST_F(PelvaContentBrowserClientTest, DarkModeIsBlockedOnceForStrictSites) {
  const GURL site("https://strict.example/");
  pelva_palisar::SetFingerprintingControlType(map(), ControlType::BLOCK, site);
  auto strict_tab = TabAt("https://strict.example/page");
  auto other_tab = TabAt("https://other.example/");
  // Made for the strict site and passed with both tabs. The other tab keeps dark despite it, so
  // the decision follows the tab's own URL and not the site instance.
  scoped_refptr<content::SiteInstance> instance =
      content::SiteInstance::CreateForURL(profile_.get(), site);

  blink::web_pref::WebPreferences prefs;
  prefs.preferred_color_scheme = blink::mojom::PreferredColorScheme::kDark;
  client_.OverrideWebPreferences(other_tab.get(), *instance, &prefs);
  EXPECT_EQ(prefs.preferred_color_scheme,
            blink::mojom::PreferredColorScheme::kDark);

  // Returns true because the call changed the preferences.
  EXPECT_TRUE(client_.OverrideWebPreferencesAfterNavigation(strict_tab.get(),
                                                            *instance, &prefs));
  EXPECT_EQ(prefs.preferred_color_scheme,
            blink::mojom::PreferredColorScheme::kLight);
  // The scheme is light already, so nothing changes and the answer is false. Preferences are thus
  // not reported as changed after each navigation.
  EXPECT_FALSE(client_.OverrideWebPreferencesAfterNavigation(
      strict_tab.get(), *instance, &prefs));

  // Palisar down, or the feature off: the page's scheme stays.
  prefs.preferred_color_scheme = blink::mojom::PreferredColorScheme::kDark;
  {
    // Ends with its block, so the feature is back on for the check that follows and the site's
    // disabled state alone explains that result.
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(blink::features::kPelvaDarkModeBlock);
    EXPECT_FALSE(client_.OverrideWebPreferencesAfterNavigation(
        strict_tab.get(), *instance, &prefs));
  }
  pelva_palisar::SetPelvaPalisarEnabled(map(), false, site);
  client_.OverrideWebPreferences(strict_tab.get(), *instance, &prefs);
  EXPECT_EQ(prefs.preferred_color_scheme,
            blink::mojom::PreferredColorScheme::kDark);
}

// Covers the three outcomes: a replacement URL, nullopt for no change, and the input URL itself
// for contexts that are left out.
TEST_F(PelvaContentBrowserClientTest, EffectiveURLs) {
  extensions::URLPatternSet extent;
  extent.AddPattern(
      URLPattern(URLPattern::SCHEME_HTTPS, "https://app.example/*"));
  // Extension ids are 32 letters from a to p, so repeated letters make valid ones.
  const std::string kAppId(32, 'a');
  const std::string kDisabledId(32, 'b');
  extensions::ExtensionRegistry* registry =
      extensions::ExtensionRegistry::Get(profile_.get());
  // The extent is cloned because the system profile's copy of the app needs it again below.
  registry->AddEnabled(base::MakeRefCounted<extensions::Extension>(
      kAppId, /*is_hosted_app=*/true, extent.Clone()));
  registry->AddDisabled(base::MakeRefCounted<extensions::Extension>(
      kDisabledId, /*is_hosted_app=*/false, extensions::URLPatternSet()));

  struct Case {
    const char* url;
    std::optional<std::string> expected;
  } const kCases[] = {
      {"https://app.example/start", "chrome-extension://" + kAppId + "/"},
      {"https://other.example/", std::nullopt},
      {"chrome-extension://unknownunknownunknownunknownunkn/x.html",
       "chrome-extension://invalid/"},
      // Installed in any state: no change.
      {"chrome-extension://bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb/x.html",
       std::nullopt},
      {"chrome-search://local-ntp/", std::nullopt},
  };
  for (const Case& c : kCases) {
    const std::optional<GURL> effective =
        client_.GetEffectiveURL(profile_.get(), GURL(c.url));
    // Turned into an optional string so that a missing answer and a URL can be compared in one
    // expectation and print readably.
    EXPECT_EQ(effective ? std::optional(effective->spec()) : std::nullopt,
              c.expected)
        << c.url;
  }
  // No context, or the system profile: the URL itself, hosted app or not.
  const GURL url("https://app.example/start");
  // Here the answer is the URL, not nullopt, although the same address maps to the app in the
  // ordinary profile.
  EXPECT_EQ(client_.GetEffectiveURL(nullptr, url), url);
  std::unique_ptr<TestingProfile> system_profile =
      TestingProfile::Builder()
          .SetProfileType(profile_metrics::BrowserProfileType::kSystem)
          .Build();
  // The same hosted app is enabled in the system profile too, so the unchanged URL comes from the
  // kind of profile and not from a missing app.
  extensions::ExtensionRegistry::Get(system_profile.get())
      ->AddEnabled(base::MakeRefCounted<extensions::Extension>(
          kAppId, /*is_hosted_app=*/true, extent.Clone()));
  EXPECT_EQ(client_.GetEffectiveURL(system_profile.get(), url), url);
}

// Ties the two worker answers together: BLOCK forbids and gives level 2, ALLOW permits with level
// 1, DEFAULT permits with level 0. With palisar down the control no longer counts, and even BLOCK
// answers like ALLOW.
TEST_F(PelvaContentBrowserClientTest, WorkerAnswersFollowFingerprinting) {
  struct Case {
    bool palisar_up;
    ControlType control;
    bool allowed;
    uint8_t level;
  } const kCases[] = {
      {true, ControlType::BLOCK, false, 2},
      {true, ControlType::ALLOW, true, 1},
      {true, ControlType::DEFAULT, true, 0},
      {false, ControlType::BLOCK, true, 1},
      {false, ControlType::ALLOW, true, 1},
  };
  const GURL script("https://worker.example/w.js");
  for (const Case& c : kCases) {
    // Both settings are written in each row, since the map keeps those of the row before.
    pelva_palisar::SetPelvaPalisarEnabled(map(), c.palisar_up, script);
    pelva_palisar::SetFingerprintingControlType(map(), c.control, script);
    SCOPED_TRACE(testing::Message() << "up " << c.palisar_up << " control "
                                    << static_cast<int>(c.control));
    EXPECT_EQ(client_.IsWorkerFingerprintingAllowed(script, profile_.get()),
              c.allowed);
    EXPECT_EQ(client_.WorkerVremmingLevel(script, profile_.get()), c.level);
  }
}

TEST_F(PelvaContentBrowserClientTest, CrossSiteReferrersAreCapped) {
  struct Case {
    const char* document;
    const char* request;
    const char* expected;
  } const kCases[] = {
      {"https://a.example/page", "https://b.example/x", "https://a.example/"},
      {"https://a.example/page", "https://a.example/x",
       "https://a.example/page"},
      {"chrome://settings/", "https://b.example/x", "https://a.example/page"},
      {"https://a.example/page", "chrome-extension://id/x",
       "https://a.example/page"},
  };
  for (const Case& c : kCases) {
    // Built anew in each row because the call below edits it in place. The policy is the one that
    // sends the full URL, so the shortening can be put down to the client.
    content::Referrer referrer(GURL("https://a.example/page"),
                               network::mojom::ReferrerPolicy::kAlways);
    client_.AdjustReferrerForRequest(profile_.get(), GURL(c.request),
                                     GURL(c.document), &referrer);
    EXPECT_EQ(referrer.url.spec(), c.expected)
        << c.document << " " << c.request;
  }
}

// The token is looked up through the tab's helper, so a tab without one gets nullopt even though
// the service could supply a token for the origin.
TEST_F(PelvaContentBrowserClientTest, TokenOfATabNeedsItsHelper) {
  const GURL site("https://first.example/");
  auto tab = TabAt(site.spec());
  ephemeral_storage::EphemeralStorageService* service =
      EphemeralStorageServiceFactory::GetForContext(profile_.get());
  ASSERT_TRUE(service);
  // Enabled before the first lookup, so that the missing helper is the one reason left for getting
  // no token.
  service->Set1PESEnabledForUrl(site, true);
  const url::Origin origin = url::Origin::Create(site);
  EXPECT_EQ(
      PelvaContentBrowserClient::EphemeralStorageTokenForTab(tab.get(), origin),
      std::nullopt);
  ephemeral_storage::EphemeralStorageTabHelper::CreateForWebContents(tab.get());
  const std::optional<base::UnguessableToken> token =
      PelvaContentBrowserClient::EphemeralStorageTokenForTab(tab.get(), origin);
  ASSERT_TRUE(token);
  // The tab's answer must be the service's own token for this origin, not a separate one.
  EXPECT_EQ(token, service->Get1PESToken(origin));
}

// Cleaning needs three things at once: the feature, a page on the js_api list, and a link that a
// matcher would change.
TEST_F(PelvaContentBrowserClientTest, CopiedLinksAreCleanedOnListedPages) {
  url_sanitizer::URLSanitizerService* service =
      url_sanitizer::URLSanitizerServiceFactory::GetForBrowserContext(
          profile_.get());
  ASSERT_TRUE(service);
  url_sanitizer::URLSanitizerConfig config;
  // The lists in the config are optional, so each is created before patterns are added to it.
  config.matchers.emplace();
  extensions::URLPatternSet include;
  include.AddPattern(URLPattern(URLPattern::SCHEME_HTTPS, "https://*/*"));
  // Strips the utm parameter from https links on all hosts. Which pages may ask for this is
  // decided separately by js_api, which lists a single host.
  config.matchers->push_back(
      std::make_unique<url_sanitizer::URLSanitizerMatcher>(
          std::move(include), extensions::URLPatternSet(),
          std::set<std::string, std::less<>>{"utm"}));
  config.js_api.emplace();
  config.js_api->AddPattern(
      URLPattern(URLPattern::SCHEME_HTTPS, "https://listed.example/*"));
  service->ApplyConfig(std::move(config));

  const GURL tracked("https://shop.example/item?utm=1");
  const GURL listed("https://listed.example/page");
  // The page is listed and the link has something to remove, so the feature being off is what
  // gives nullopt.
  EXPECT_EQ(PelvaContentBrowserClient::SanitizeCopiedLinkForPage(
                profile_.get(), listed, tracked),
            std::nullopt)
      << "off by default";

  base::test::ScopedFeatureList features(
      url_sanitizer::features::kPelvaCopyCleanLinkFromJs);
  // An expected nullopt means the link is left as it was. A link with nothing to strip gives that
  // too, and not a copy of itself.
  struct Case {
    const char* page;
    const char* url;
    std::optional<std::string> expected;
  } const kCases[] = {
      {"https://listed.example/page", "https://shop.example/item?utm=1",
       "https://shop.example/item"},
      // Nothing to clean.
      {"https://listed.example/page", "https://shop.example/item",
       std::nullopt},
      {"https://unlisted.example/", "https://shop.example/item?utm=1",
       std::nullopt},
  };
  for (const Case& c : kCases) {
    const std::optional<GURL> cleaned =
        PelvaContentBrowserClient::SanitizeCopiedLinkForPage(
            profile_.get(), GURL(c.page), GURL(c.url));
    EXPECT_EQ(cleaned ? std::optional(cleaned->spec()) : std::nullopt,
              c.expected)
        << c.page << " " << c.url;
  }
}

// Compares the user agent text and its hints with and without a custom user agent switch, under a
// fixed system version so that the result does not depend on the machine.
TEST_F(PelvaContentBrowserClientTest, UserAgentAndItsHints) {
  mac::test::ScopedOSVersion os("12.6.1");
  // The qualified call skips the override and fetches the platform's own text for comparison.
  const std::string platform_text =
      client_.ChromeContentBrowserClient::GetUserAgent();
  EXPECT_NE(platform_text.find("Chrome/156."), std::string::npos);
  EXPECT_EQ(client_.GetUserAgent(), platform_text);
  blink::UserAgentMetadata metadata = client_.GetUserAgentMetadata();
  EXPECT_EQ(metadata.full_version, "156.0.8078.82");
  // Differs from the 12.6.1 faked above, so without the switch the hint does not report the
  // running system.
  EXPECT_EQ(metadata.platform_version, "13.7.8");

  base::CommandLine::ForCurrentProcess()->AppendSwitchASCII("user-agent",
                                                            "Custom/2.0");
  EXPECT_EQ(client_.GetUserAgent(), "Custom/2.0");
  metadata = client_.GetUserAgentMetadata();
  EXPECT_EQ(metadata.full_version, "156.1.98.63");
  EXPECT_EQ(metadata.platform_version, "12.6.1");
}

TEST_F(PelvaContentBrowserClientTest, FixedAnswers) {
  // Makes the platform's own answer true, which is checked first. The client's false is then shown
  // to be its own and not the default.
  base::CommandLine::ForCurrentProcess()->AppendSwitch(
      "enable-isolated-web-apps");
  EXPECT_TRUE(client_.ChromeContentBrowserClient::AreIsolatedWebAppsEnabled(
      profile_.get()));
  EXPECT_FALSE(client_.AreIsolatedWebAppsEnabled(profile_.get()));
  EXPECT_FALSE(client_.WillInterceptWebSocket(nullptr));
  content::BluetoothDelegate* bluetooth = client_.GetBluetoothDelegate();
  ASSERT_TRUE(bluetooth);
  // A second call returns the same delegate, so callers may rely on one object for this client.
  EXPECT_EQ(client_.GetBluetoothDelegate(), bluetooth);
}

}  // namespace
