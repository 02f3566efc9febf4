/*
 * Tests the settings page's data as a whole, built through AddSettingsLocalizedStrings with the
 * platform's strings included. Most tests build a source from the fixture's profile and stubbed
 * texts, then compare single keys with the help centre's links or the platform's values. Others
 * check the order of adding and the secure-DNS description. That last test depends on state shared
 * by the whole process, so its steps must stay in order.
 */
#include "browser/ui/webui/settings/pelva_settings_page_strings.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/pelva_help_center.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/net/pelva_fallback_doh_provider.h"
#include "chrome/browser/ui/webui/settings/settings_localized_strings_provider.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/web_ui_data_source.h"
#include "ui/base/test/scoped_test_strings.h"

namespace settings {
namespace {

const std::string kBase = pelva::kHelpCenterURL;

class PelvaSettingsPageStringsTest : public testing::Test {
 protected:
  PelvaSettingsPageStringsTest() {
    browser_process_.SetApplicationLocale("es-ES");
    // Registering a name twice is an error, so this is done only when the profile lacks the
    // preference.
    if (!profile_.GetPrefs()->FindPreference(kPelvaGCMChannelStatus)) {
      profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
          kPelvaGCMChannelStatus, false);
    }
  }

  std::unique_ptr<content::WebUIDataSource> Build() {
    auto source = std::make_unique<content::WebUIDataSource>("settings");
    // No web contents are given, so whatever these tests read has to be available without them.
    AddSettingsLocalizedStrings(source.get(), &profile_, nullptr);
    return source;
  }
  static std::string String(const content::WebUIDataSource& source,
                            std::string_view key) {
    const std::string* value = source.GetLoadTimeData().FindString(key);
    return value ? *value : "<none>";
  }

  // The profile needs the task environment and the browser process, so both are declared before it
  // and outlive it.
  base::test::TaskEnvironment task_environment_;
  TestingBrowserProcess browser_process_;
  TestingProfile profile_;
  // In place before a test body runs, so every Build() sees these texts. 60089 is the general
  // description of the automatic mode, and the three ids from 60097 name the providers. "$1" marks
  // where a link goes.
  ui::ScopedTestStrings strings_{{
      {10975, "Managed: $1"},
      {10974, "No matches: $1"},
      {60089, "generic"},
      {60097, "else quad9"},
      {60098, "else wikimedia"},
      {60099, "else cloudflare"},
  }};
};

struct LinkCase {
  const char* key;
  // All that follows the help centre's address, including a query that the table itself does not
  // hold.
  std::string expected_after_base;
};

class PelvaSettingsHelpLinkTest
    : public PelvaSettingsPageStringsTest,
      public testing::WithParamInterface<LinkCase> {};

TEST_P(PelvaSettingsHelpLinkTest, FollowsTheHelpCentre) {
  EXPECT_EQ(kBase + GetParam().expected_after_base,
            String(*Build(), GetParam().key));
}

// The first two keys are the ends of the table's full row of 21; others sample the remaining
// paths. The last four also show queries added after the lookup: the table gives "#permisos" for
// "chooserUsbOverviewURL", and the query goes before the anchor, giving "?hl=es-ES#permisos".
INSTANTIATE_TEST_SUITE_P(
    Keys,
    PelvaSettingsHelpLinkTest,
    testing::Values(
        LinkCase{"aiPageMainManagedLearnMoreUrl", ""},
        LinkCase{"myActivityGeminiAppsUrl", ""},
        LinkCase{"syncAndGoogleServicesLearnMoreURL", "sincronizar"},
        LinkCase{"aboutObsoleteSystemURL", "#actualizaciones"},
        LinkCase{"addressesAndPaymentMethodsLearnMoreURL", "#autorrelleno"},
        LinkCase{"doNotTrackLearnMoreURL", "#privacidad"},
        LinkCase{"memorySaverLearnMoreUrl", "#rendimiento"},
        LinkCase{"exceptionsLearnMoreURL", "#permisos"},
        LinkCase{"safetyHubHelpCenterURL", "#seguridad"},
        LinkCase{"resetProfileBannerLearnMoreUrl", "#restablecer"},
        LinkCase{"searchExplanationLearnMoreURL", "#buscador"},
        LinkCase{"googleAccountUrl", "?utm_source=chrome-settings"},
        LinkCase{"bluetoothAdapterOffHelpURL", "?hl=es-ES"},
        LinkCase{"chooserUsbOverviewURL", "?hl=es-ES#permisos"},
        LinkCase{"chooserHidOverviewUrl", "?hl=es-ES#permisos"}));

TEST_F(PelvaSettingsPageStringsTest, EveryListedLinkIsOnTheHelpCentre) {
  std::unique_ptr<content::WebUIDataSource> source = Build();
  // Runs over the platform's own list of keys, so a link added there is checked here without a
  // change to this test.
  for (std::string_view key : PlatformHelpLinkValueKeys()) {
    // Rebuilds the value the platform would give the key, which is what an unlisted key should
    // still have in the source.
    const GURL platform(std::string(kPlatformHelpCenterURL) + std::string(key));
    const GURL link = GetPelvaHelpLink(key, platform);
    EXPECT_EQ(link.spec(), String(*source, key)) << key;
    // Compares two conditions: a link differs from the platform's exactly when it is on the help
    // centre. A replaced link that leads elsewhere fails.
    EXPECT_EQ(link != platform, link.spec().starts_with(kBase)) << key;
  }
  for (const LinkedMessage& message : PlatformLinkedMessages()) {
    // The fallback is an empty link, so a message key missing from the table returns that and
    // fails the prefix check.
    EXPECT_TRUE(GetPelvaHelpLink(message.key, GURL()).spec().starts_with(kBase))
        << message.key;
  }
  // This key holds a text with a link inside, so the whole sentence is compared, not just an
  // address.
  EXPECT_EQ("No matches: " + kBase + "#buscador",
            String(*source, "searchNoResultsHelp"));
}

TEST_F(PelvaSettingsPageStringsTest, UnlistedLinksKeepThePlatformsValues) {
  std::unique_ptr<content::WebUIDataSource> source = Build();
  // None of these keys is in a row of the help links table, so the lookup returns the platform's
  // link unchanged.
  for (const char* key :
       {"googleSearchAiModeRestrictedUrl", "personalContextConnectedAppsUrl",
        "chromeRootStoreHelpCenterURL", "advancedProtectionURL"}) {
    EXPECT_EQ(std::string(kPlatformHelpCenterURL) + key, String(*source, key))
        << key;
  }
  EXPECT_EQ("chrome://history/", String(*source, "historySearchDataHomeUrl"));
}

TEST_F(PelvaSettingsPageStringsTest, ManagedProfileDashboardInBothStates) {
  // The lookup goes by key and ignores the platform's link once the key is listed, so switching
  // the dashboard address must not change the result.
  for (bool new_dashboard : {true, false}) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(kSyncEnableNewSyncDashboardUrl,
                                  new_dashboard);
    EXPECT_EQ("Managed: " + kBase + "?hl=es-ES",
              String(*Build(), "syncDisconnectManagedProfileExplanation"))
        << new_dashboard;
  }
}

TEST_F(PelvaSettingsPageStringsTest, SystemStringsComeLastAfterThePlatforms) {
  std::unique_ptr<content::WebUIDataSource> source = Build();
  const std::vector<std::string>& keys = source->load_time_keys();
  // An absent key gives the list's size, one past the last position.
  auto at = [&keys](std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) - keys.begin();
  };
  EXPECT_LT(at("secureDnsCustomConnectionError"),
            at("cookiesSettingsHelpCenterURL"));
  EXPECT_LT(at("enableSecurityKeysBioEnrollment"), at("webRTCLearnMoreURL"));
  // Proves that the key is there: if it were absent, the check above would still pass with the
  // list's size. The cast avoids comparing signed with unsigned.
  EXPECT_LT(at("webRTCLearnMoreURL"), static_cast<long>(keys.size()));
}

// The fallback provider is read once per process: every case below runs
// against the first read, which this test makes with the parameter set.
TEST_F(PelvaSettingsPageStringsTest, AutomaticModeNamesTheFallbackProvider) {
  {
    // In its own block so that it is undone before the next list is set. With the feature off,
    // AddSecureDnsStrings returns before asking for the provider, so this build does not use up
    // the first read there.
    base::test::ScopedFeatureList off;
    off.InitAndDisableFeature(net::features::kPelvaFallbackDoHProvider);
    EXPECT_EQ("generic",
              String(*Build(), "secureDnsAutomaticModeDescription"));
  }
  base::test::ScopedFeatureList cloudflare;
  cloudflare.InitAndEnableFeatureWithParameters(
      net::features::kPelvaFallbackDoHProvider,
      {{"PelvaFallbackDoHProviderEndpoint", "cloudflare"}});
  EXPECT_EQ("else cloudflare",
            String(*Build(), "secureDnsAutomaticModeDescription"));
  // Changed while running: the first read stays in force.
  base::test::ScopedFeatureList quad9;
  // Laid over the list above, which is still active. The feature stays enabled, so the description
  // is still replaced, but by the provider already read.
  quad9.InitAndEnableFeatureWithParameters(
      net::features::kPelvaFallbackDoHProvider,
      {{"PelvaFallbackDoHProviderEndpoint", "quad9"}});
  EXPECT_EQ("else cloudflare",
            String(*Build(), "secureDnsAutomaticModeDescription"));
}

}  // namespace
}  // namespace settings
