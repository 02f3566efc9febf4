/*
 * Exercises the Palisar setters and getters in both directions: a test writes a choice for a URL,
 * then checks the rule that lands in the map, the choice read back, or both. Tests on the shared
 * fixture get a fresh settings object each, and its two helpers look at the stored rules directly,
 * so a wrong rule cannot hide behind a getter that happens to agree. Parameterized suites run one
 * write and one read per row. The last test uses a real preference file and builds map and
 * preferences twice, so its second half can know only what reached the disk.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"

#include <gtest/gtest.h>

#include "base/debug/dump_without_crashing.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_service.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;

// Text that does not parse yields an invalid pattern, not an error, so a typo in a test shows up
// as a rule that is not found.
ContentSettingsPattern P(std::string_view text) {
  return ContentSettingsPattern::FromString(text);
}

TEST(ControlTypeTest, TextForms) {
  // Each pair is checked in both directions, so the two conversions cannot drift apart.
  const std::pair<ControlType, std::string_view> kCases[] = {
      {ControlType::ALLOW, "allow"},
      {ControlType::BLOCK, "block"},
      {ControlType::BLOCK_THIRD_PARTY, "block_third_party"},
      {ControlType::DEFAULT, "default"},
  };
  for (const auto& [type, text] : kCases) {
    EXPECT_EQ(text, ControlTypeToString(type));
    EXPECT_EQ(type, ControlTypeFromString(text));
  }
  // Texts from a page or a settings page are outside input: unknown ones are
  // refused, never fatal.
  for (std::string_view text : std::initializer_list<std::string_view>{
           "", "Allow", "allow ", "block_third", "3",
           std::string_view("allow\0", 6)}) {
    // The last text is "allow" followed by a NUL. The explicit length of 6 keeps that NUL in the
    // view, so a comparison that stopped at the terminator would wrongly accept it.
    EXPECT_EQ(std::nullopt, ControlTypeFromString(text)) << text;
  }
  // 4 is one past DEFAULT and -1 one below ALLOW. The enumeration has a fixed underlying type
  // (int), so both casts are well defined.
  EXPECT_EQ("", ControlTypeToString(static_cast<ControlType>(4)));
  EXPECT_EQ("", ControlTypeToString(static_cast<ControlType>(-1)));
}

struct PatternCase {
  const char* url;
  const char* site;    // GetPatternFromURL
  const char* domain;  // GetDomainPatternFromURL
};

TEST(SitePatternsTest, FromURL) {
  const PatternCase kCases[] = {
      {"", "*", "*"},
      {"https://www.example.com/path?q", "www.example.com", "[*.]example.com"},
      {"http://a.b.example.co.uk:8080/", "a.b.example.co.uk",
       "[*.]example.co.uk"},
      // A host under a hosting provider's suffix is its own site.
      {"https://me.blogspot.com/", "me.blogspot.com", "[*.]me.blogspot.com"},
      {"https://192.168.1.1/", "192.168.1.1", "192.168.1.1"},
      {"http://[2001:db8::1]:81/", "[2001:db8::1]", "[2001:db8::1]"},
      {"http://intranet/", "intranet", "intranet"},
  };
  for (const auto& c : kCases) {
    const GURL url(c.url);
    EXPECT_EQ(c.site, GetPatternFromURL(url).ToString()) << c.url;
    EXPECT_EQ(c.domain, GetDomainPatternFromURL(url).ToString()) << c.url;
    auto [site, domain] = GetHostAndDomainPatterns(url);
    EXPECT_EQ(c.site, site.ToString());
    EXPECT_EQ(c.domain, domain.ToString());
  }
  // The https scheme of the input is not carried over: the result covers the domain on every
  // scheme.
  EXPECT_EQ("[*.]example.com",
            GetDomainPatternFromPattern(P("https://a.example.com")).ToString());
  // Unlike GetDomainPatternFromURL, which falls back to the site pattern for an IP address, this
  // function gives an invalid pattern, so a caller has to check IsValid() before storing a rule
  // under it.
  EXPECT_FALSE(GetDomainPatternFromPattern(P("1.2.3.4")).IsValid());
  EXPECT_FALSE(GetDomainPatternFromPattern(P("*")).IsValid());
}

class PalisarUtilsTest : public testing::Test {
 protected:
  HostContentSettingsMap* map() { return settings_.map(); }
  // The stored value of (primary, secondary) of `type`, or "" when none.
  std::string Rule(T type,
                   const ContentSettingsPattern& primary,
                   const ContentSettingsPattern& secondary) {
    // The map also lists rules from other providers, such as the built-in defaults. Only the
    // preference provider holds what the setters wrote, so without the source check "nothing
    // stored" could not be told from "default applies".
    for (const auto& rule : map()->GetSettingsForOneType(type)) {
      if (rule.source == content_settings::ProviderType::kPrefProvider &&
          rule.primary_pattern == primary &&
          rule.secondary_pattern == secondary) {
        // Integer settings come back as their number: "1" is allow, "2" is block and "3" is ask.
        // Tests compare against these texts.
        return rule.setting_value.is_int()
                   ? std::to_string(rule.setting_value.GetInt())
                   : rule.setting_value.DebugString();
      }
    }
    return "";
  }
  // Counts over all pattern pairs, so a zero also rules out a rule stored under an unexpected
  // pattern, which Rule() would miss.
  size_t UserRuleCount(T type) {
    size_t n = 0;
    for (const auto& rule : map()->GetSettingsForOneType(type)) {
      n += rule.source == content_settings::ProviderType::kPrefProvider;
    }
    return n;
  }

  // Map, preferences and cookie settings all come from this one object, so what a setter writes
  // through one is seen by a getter that reads through another.
  TestContentSettings settings_;
  const GURL url_{"https://www.example.com/page"};
  // Must equal the site pattern of url_, because Rule() compares patterns for equality and does
  // not match URLs against them.
  const ContentSettingsPattern site_ = P("www.example.com");
  const ContentSettingsPattern any_ = ContentSettingsPattern::Wildcard();
};

TEST_F(PalisarUtilsTest, PalisarEnabled) {
  EXPECT_TRUE(GetPelvaPalisarEnabled(map(), url_));
  SetPelvaPalisarEnabled(map(), false, url_);
  EXPECT_FALSE(GetPelvaPalisarEnabled(map(), url_));
  EXPECT_TRUE(GetPelvaPalisarEnabled(map(), GURL("https://example.com/")));
  // Resetting removes the rule instead of storing "enabled", hence the count of zero below.
  ResetPelvaPalisarEnabled(map(), url_);
  EXPECT_TRUE(GetPelvaPalisarEnabled(map(), url_));
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_PALISAR));

  // For this scheme the setter stores nothing and the getter still answers false, so the answer
  // does not come from a rule.
  SetPelvaPalisarEnabled(map(), false, GURL("chrome://settings"));
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_PALISAR));
  EXPECT_FALSE(GetPelvaPalisarEnabled(map(), GURL("chrome://settings")));

  // The capture has to exist before the call whose message it is to see. An empty URL, which means
  // the global default to the other setters, is refused here, so this call cannot turn Palisar off
  // for all sites.
  base::test::ScopedLogCapture log;
  SetPelvaPalisarEnabled(map(), false, GURL());
  EXPECT_TRUE(log.Contains("url for palisar setting cannot be blank"));
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_PALISAR));
}

TEST_F(PalisarUtilsTest, PalisarEnabledRefusesAWildcardOnceADayReported) {
  // The throttle for dumps is state of the whole process. Without the reset, a dump from an
  // earlier test could suppress the one expected here.
  base::debug::ResetDumpWithoutCrashingThrottlingForTesting();
  base::test::ScopedLogCapture log;
  // Not empty, but no host: the site pattern would be the wildcard.
  SetPelvaPalisarEnabled(map(), false, GURL("http://"));
  // The repeat is refused as well, but its dump falls within the same day, so the count below
  // stays at 1 and not 2.
  SetPelvaPalisarEnabled(map(), false, GURL("http://"));
  EXPECT_TRUE(
      log.Contains("Url for palisar setting cannot be blank or result "
                   "in a wildcard content setting."));
  EXPECT_EQ(1, base::debug::GetDumpWithoutCrashingCountForTesting());
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_PALISAR));
}

TEST_F(PalisarUtilsTest, ExtensionURLs) {
  const GURL extension("chrome-extension://abcdefghijklmnop/page.html");
  // With the feature at its default, Palisar is down for extension pages.
  EXPECT_FALSE(GetPelvaPalisarEnabled(map(), extension));
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(features::kPelvaExtensionNetworkBlocking);
  EXPECT_TRUE(GetPelvaPalisarEnabled(map(), extension));
  // Sets the global default to ALLOW so that the BLOCK read next cannot come from a rule. The
  // cosmetic getter shows the same: with nothing stored, an ordinary site would read
  // BLOCK_THIRD_PARTY.
  SetAdControlType(map(), ControlType::ALLOW, GURL());
  EXPECT_EQ(ControlType::BLOCK, GetAdControlType(map(), extension));
  EXPECT_EQ(ControlType::BLOCK,
            GetCosmeticFilteringControlType(map(), extension));
}

TEST_F(PalisarUtilsTest, AdsWriteAdsAndTrackers) {
  // With nothing stored, ads read as BLOCK.
  EXPECT_EQ(ControlType::BLOCK, GetAdControlType(map(), url_));
  SetAdControlType(map(), ControlType::ALLOW, url_);
  EXPECT_EQ(ControlType::ALLOW, GetAdControlType(map(), url_));
  EXPECT_EQ("1", Rule(T::PELVA_ADS, site_, any_));
  EXPECT_EQ("1", Rule(T::PELVA_TRACKERS, site_, any_));
  SetAdControlType(map(), ControlType::BLOCK_THIRD_PARTY, url_);
  EXPECT_EQ("2", Rule(T::PELVA_TRACKERS, site_, any_));
  // DEFAULT deletes the site's rule, so the site follows the global default again.
  SetAdControlType(map(), ControlType::DEFAULT, url_);
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_ADS));

  // The empty URL writes the global default the settings pages show.
  SetAdControlType(map(), ControlType::ALLOW, GURL());
  EXPECT_EQ("1", Rule(T::PELVA_ADS, any_, any_));
  EXPECT_EQ("1", Rule(T::PELVA_TRACKERS, any_, any_));
  EXPECT_EQ(ControlType::ALLOW,
            GetAdControlType(map(), GURL("https://x.test/")));
}

// The two values differ where the stored form has no room for the written choice, or where nothing
// is stored and a default is read.
struct RoundTripCase {
  ControlType written;
  ControlType read;
};

class CosmeticFilteringTest
    : public PalisarUtilsTest,
      public testing::WithParamInterface<RoundTripCase> {};

TEST_P(CosmeticFilteringTest, ReadsBackWhatWasWritten) {
  SetCosmeticFilteringControlType(map(), GetParam().written, url_);
  EXPECT_EQ(GetParam().read, GetCosmeticFilteringControlType(map(), url_));
}

// Each row becomes a test with its own fixture, so no row sees a rule left by the one before.
INSTANTIATE_TEST_SUITE_P(
    All,
    CosmeticFilteringTest,
    testing::Values(RoundTripCase{ControlType::ALLOW, ControlType::ALLOW},
                    RoundTripCase{ControlType::BLOCK, ControlType::BLOCK},
                    RoundTripCase{ControlType::BLOCK_THIRD_PARTY,
                                  ControlType::BLOCK_THIRD_PARTY},
                    // Nothing stored: standard.
                    RoundTripCase{ControlType::DEFAULT,
                                  ControlType::BLOCK_THIRD_PARTY}));

TEST_F(PalisarUtilsTest, CosmeticFilteringRules) {
  const auto first_party = P("https://firstParty/*");
  // Two rules make up this choice: block ("2") for all elements and allow ("1") for first-party
  // ones. Together they leave only third-party elements blocked.
  SetCosmeticFilteringControlType(map(), ControlType::BLOCK_THIRD_PARTY, url_);
  EXPECT_EQ("2", Rule(T::PELVA_COSMETIC_FILTERING, site_, any_));
  EXPECT_EQ("1", Rule(T::PELVA_COSMETIC_FILTERING, site_, first_party));
  SetCosmeticFilteringControlType(map(), ControlType::DEFAULT, url_);
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_COSMETIC_FILTERING));
}

class FingerprintingTest : public PalisarUtilsTest,
                           public testing::WithParamInterface<RoundTripCase> {};

TEST_P(FingerprintingTest, ReadsBackWhatWasWritten) {
  SetFingerprintingControlType(map(), GetParam().written, url_);
  EXPECT_EQ(GetParam().read, GetFingerprintingControlType(map(), url_));
}

// There is no third-party level here, so BLOCK_THIRD_PARTY reads back as DEFAULT. The BLOCK row
// relies on the strict-mode feature being on by default.
INSTANTIATE_TEST_SUITE_P(
    All,
    FingerprintingTest,
    testing::Values(RoundTripCase{ControlType::ALLOW, ControlType::ALLOW},
                    RoundTripCase{ControlType::BLOCK, ControlType::BLOCK},
                    RoundTripCase{ControlType::BLOCK_THIRD_PARTY,
                                  ControlType::DEFAULT},
                    RoundTripCase{ControlType::DEFAULT, ControlType::DEFAULT}));

TEST_F(PalisarUtilsTest, FingerprintingStandardIsStoredAsAsk) {
  // Unlike ads and cosmetic filtering, DEFAULT stores a rule here: ask ("3"), not an absent entry.
  SetFingerprintingControlType(map(), ControlType::DEFAULT, url_);
  EXPECT_EQ("3", Rule(T::PELVA_FINGERPRINTING_V2, site_, any_));
}

TEST_F(PalisarUtilsTest, FingerprintingSkipsBalancedRulesInEitherForm) {
  for (const char* balanced : {"https://balanced", "https://balanced/*"}) {
    // The rule says BLOCK so that a getter which failed to skip it would have something other than
    // DEFAULT to report.
    map()->SetContentSettingCustomScope(
        site_, P(balanced), T::PELVA_FINGERPRINTING_V2, CONTENT_SETTING_BLOCK);
    EXPECT_EQ(ControlType::DEFAULT, GetFingerprintingControlType(map(), url_))
        << balanced;
  }
}

TEST_F(PalisarUtilsTest, FingerprintingStrictNeedsItsFeature) {
  base::test::ScopedFeatureList features;
  // The feature is off for both the write and the read, so the test fixes their joint result:
  // strict chosen, standard read.
  features.InitAndDisableFeature(features::kPelvaShowStrictFingerprintingMode);
  SetFingerprintingControlType(map(), ControlType::BLOCK, url_);
  EXPECT_EQ(ControlType::DEFAULT, GetFingerprintingControlType(map(), url_));
}

TEST_F(PalisarUtilsTest, CookiesForASite) {
  // Cookie rules put the site in the secondary position, the reverse of the referrer rule. The
  // primary pattern says whose cookies are meant.
  const auto domain = P("[*.]example.com");
  SetCookieControlType(map(), &settings_.prefs(),
                       ControlType::BLOCK_THIRD_PARTY, url_);
  EXPECT_EQ("2", Rule(T::PELVA_REFERRERS, site_, any_));
  EXPECT_EQ("2", Rule(T::PELVA_COOKIES, any_, site_));
  EXPECT_EQ("1", Rule(T::PELVA_COOKIES, domain, site_));
  EXPECT_EQ(ControlType::BLOCK_THIRD_PARTY,
            GetCookieControlType(map(), settings_.cookie_settings(), url_));

  SetCookieControlType(map(), &settings_.prefs(), ControlType::ALLOW, url_);
  EXPECT_EQ("1", Rule(T::PELVA_REFERRERS, site_, any_));
  EXPECT_EQ("1", Rule(T::PELVA_COOKIES, any_, site_));
  // The domain rule of the previous choice has been removed, not merely left beside the new one.
  EXPECT_EQ("", Rule(T::PELVA_COOKIES, domain, site_));
  EXPECT_EQ(ControlType::ALLOW,
            GetCookieControlType(map(), settings_.cookie_settings(), url_));
  EXPECT_TRUE(AreReferrersAllowed(map(), url_));

  SetCookieControlType(map(), &settings_.prefs(), ControlType::BLOCK, url_);
  EXPECT_EQ(ControlType::BLOCK,
            GetCookieControlType(map(), settings_.cookie_settings(), url_));

  // Outside the contract: writes nothing and does not stop the process.
  SetCookieControlType(map(), &settings_.prefs(), ControlType::DEFAULT, url_);
  // The BLOCK of the step before still stands, so DEFAULT is no way to clear a site's cookie
  // choice.
  EXPECT_EQ(ControlType::BLOCK,
            GetCookieControlType(map(), settings_.cookie_settings(), url_));
}

// A global choice is spread over two platform values: the cookie content setting and the cookie
// controls mode. BLOCK and BLOCK_THIRD_PARTY share mode 1, and only the cookie default tells them
// apart.
struct GlobalCookieCase {
  ControlType written;
  ContentSetting cookie_default;
  int controls_mode;
  ControlType read;
};

class GlobalCookiesTest : public PalisarUtilsTest,
                          public testing::WithParamInterface<GlobalCookieCase> {
};

TEST_P(GlobalCookiesTest, WritesThePlatformDefaultAndMode) {
  const auto& c = GetParam();
  SetCookieControlType(map(), &settings_.prefs(), c.written, GURL());
  EXPECT_EQ(c.cookie_default, map()->GetDefaultContentSetting(T::COOKIES));
  EXPECT_EQ(c.controls_mode,
            settings_.prefs().GetInteger(prefs::kCookieControlsMode));
  // A global choice leaves no rules of the Palisar cookie type, unlike a site's choice.
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_COOKIES));
  // With no Palisar cookie rules, sites follow the platform.
  EXPECT_EQ(c.read, GetCookieControlType(map(), settings_.cookie_settings(),
                                         GURL("https://any.test/")));
}

INSTANTIATE_TEST_SUITE_P(
    All,
    GlobalCookiesTest,
    testing::Values(GlobalCookieCase{ControlType::ALLOW, CONTENT_SETTING_ALLOW,
                                     0, ControlType::ALLOW},
                    GlobalCookieCase{ControlType::BLOCK, CONTENT_SETTING_BLOCK,
                                     1, ControlType::BLOCK},
                    GlobalCookieCase{ControlType::BLOCK_THIRD_PARTY,
                                     CONTENT_SETTING_ALLOW, 1,
                                     ControlType::BLOCK_THIRD_PARTY}));

TEST_F(PalisarUtilsTest, HttpsUpgrades) {
  EXPECT_EQ(ControlType::BLOCK_THIRD_PARTY,
            GetHttpsUpgradeControlType(map(), url_));
  // For an ftp URL there is nothing to upgrade: the getter answers ALLOW whatever the default, and
  // the setter below stores no rule.
  EXPECT_EQ(ControlType::ALLOW,
            GetHttpsUpgradeControlType(map(), GURL("ftp://example.com/")));
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, GURL("ftp://x.test/"));
  EXPECT_EQ(0u, UserRuleCount(T::PELVA_HTTPS_UPGRADE));

  // The standard level, BLOCK_THIRD_PARTY, is stored as ask ("3"). Each pass of the loop replaces
  // the rule of the pass before, so no reset is needed between them.
  const std::pair<ControlType, const char*> kStored[] = {
      {ControlType::ALLOW, "1"},
      {ControlType::BLOCK, "2"},
      {ControlType::BLOCK_THIRD_PARTY, "3"},
  };
  for (const auto& [type, stored] : kStored) {
    SetHttpsUpgradeControlType(map(), type, url_);
    EXPECT_EQ(stored, Rule(T::PELVA_HTTPS_UPGRADE, site_, any_));
    EXPECT_EQ(type, GetHttpsUpgradeControlType(map(), url_));
  }

  // A new choice for the site forgets that it was allowed over HTTP.
  const GURL https_site("https://www.example.com/");
  // An entry counts by being there, even with an empty dictionary; the checks below only ask
  // whether the value is none.
  map()->SetWebsiteSettingDefaultScope(https_site, GURL(), T::HTTP_ALLOWED,
                                       base::Value(base::Value::Dict()));
  map()->SetWebsiteSettingDefaultScope(GURL("https://other.test/"), GURL(),
                                       T::HTTP_ALLOWED,
                                       base::Value(base::Value::Dict()));
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, url_);
  EXPECT_TRUE(
      map()->GetWebsiteSetting(https_site, GURL(), T::HTTP_ALLOWED).is_none());
  // A choice for one site must leave the HTTP exceptions of others alone.
  EXPECT_FALSE(map()
                   ->GetWebsiteSetting(GURL("https://other.test/"), GURL(),
                                       T::HTTP_ALLOWED)
                   .is_none());
  // A new global choice clears these entries for every site, including the one for other.test that
  // survived above.
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, GURL());
  EXPECT_EQ(0u, UserRuleCount(T::HTTP_ALLOWED));
}

TEST_F(PalisarUtilsTest, NoScript) {
  // Scripts have only allow and block: BLOCK_THIRD_PARTY is stored as block and reads back as
  // BLOCK.
  SetNoScriptControlType(map(), ControlType::BLOCK_THIRD_PARTY, url_);
  EXPECT_EQ("2", Rule(T::JAVASCRIPT, site_, any_));
  EXPECT_EQ(ControlType::BLOCK, GetNoScriptControlType(map(), url_));
  SetNoScriptControlType(map(), ControlType::ALLOW, url_);
  EXPECT_EQ(ControlType::ALLOW, GetNoScriptControlType(map(), url_));
}

TEST_F(PalisarUtilsTest, ForgetFirstPartyStorageCoversTheWholeDomain) {
  SetForgetFirstPartyStorageEnabled(map(), true,
                                    GURL("https://a.b.example.com/"));
  EXPECT_EQ(1u, UserRuleCount(T::PELVA_REMEMBER_1P_STORAGE));
  // The stored sense is the reverse of the argument: the type is about remembering storage, so
  // forgetting enabled is stored as block ("2").
  EXPECT_EQ("2",
            Rule(T::PELVA_REMEMBER_1P_STORAGE, P("[*.]example.com"), any_));
  // A single rule, written from a.b.example.com, answers for the bare domain, a sibling host and
  // either scheme.
  for (const char* url : {"https://example.com/", "http://other.example.com/",
                          "https://a.b.example.com/x"}) {
    EXPECT_TRUE(GetForgetFirstPartyStorageEnabled(map(), GURL(url))) << url;
  }
  EXPECT_FALSE(
      GetForgetFirstPartyStorageEnabled(map(), GURL("https://example.org/")));
}

TEST_F(PalisarUtilsTest, IPv6HostKeepsItsBrackets) {
  // The port is not part of the stored pattern, so the rule holds for this address on any port.
  const GURL url("http://[2001:db8::1]:8080/");
  SetAdControlType(map(), ControlType::ALLOW, url);
  EXPECT_EQ("1", Rule(T::PELVA_ADS, P("[2001:db8::1]"), any_));
  EXPECT_EQ(ControlType::ALLOW, GetAdControlType(map(), url));
}

// Settings written through these functions are in the profile's
// "Preferences" file once the store is written, and read back after a
// restart.
TEST(PalisarSettingsPersistenceTest, SurviveARestart) {
  // The preference provider posts tasks.
  base::test::TaskEnvironment task_environment;
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  const base::FilePath file = dir.GetPath().AppendASCII("Preferences");
  const GURL url("https://www.example.com/");

  // Each call builds a new store on the same file, as a new start of the browser would. The
  // content-settings preferences have to be registered before the service is built on them.
  auto make_prefs = [&] {
    auto registry = std::make_unique<user_prefs::PrefRegistrySyncable>();
    RegisterContentSettingsPrefsForTesting(registry.get());
    return std::make_unique<PrefService>(std::move(registry),
                                         std::make_unique<JsonPrefStore>(file));
  };
  {
    // The inner scope destroys the first map and preferences before the file is read, so the later
    // checks cannot be met from memory.
    auto prefs = make_prefs();
    HostContentSettingsMap map(prefs.get(), false, true, false);
    SetPelvaPalisarEnabled(&map, false, url);
    SetCosmeticFilteringControlType(&map, ControlType::BLOCK, url);
    SetFingerprintingControlType(&map, ControlType::ALLOW, GURL());
    SetCookieControlType(&map, prefs.get(), ControlType::BLOCK_THIRD_PARTY,
                         GURL());
    // The map has to be shut down before it is destroyed and while the preferences it uses still
    // exist. Declaring it after prefs makes it go first.
    map.ShutdownOnUIThread();
    // Writes to the file are normally delayed. Forcing this one ensures that the file holds the
    // rules before it is read below.
    ASSERT_TRUE(prefs->CommitPendingWrite());
  }
  std::string text;
  ASSERT_TRUE(base::ReadFileToString(file, &text));
  std::optional<base::Value> json = base::JSONReader::Read(text);
  ASSERT_TRUE(json && json->is_dict());
  const base::Value::Dict* exceptions = json->GetDict().FindDictByDottedPath(
      "profile.content_settings.exceptions");
  ASSERT_TRUE(exceptions);
  ASSERT_TRUE(exceptions->FindDict("pelvaPalisar"));
  // The key is the primary and secondary pattern joined by a comma. 2 is block, which is how
  // Palisar being down is stored.
  EXPECT_EQ(2, exceptions->FindDict("pelvaPalisar")
                   ->FindDict("www.example.com,*")
                   ->FindInt("setting"));
  // The global BLOCK_THIRD_PARTY choice lives in this platform preference, outside the exceptions
  // dictionary.
  EXPECT_EQ(
      1, json->GetDict().FindIntByDottedPath("profile.cookie_controls_mode"));

  {
    auto prefs = make_prefs();
    HostContentSettingsMap map(prefs.get(), false, true, false);
    auto cookies = base::MakeRefCounted<content_settings::CookieSettings>(
        &map, prefs.get(), false);
    EXPECT_FALSE(GetPelvaPalisarEnabled(&map, url));
    // Palisar is down for this site, yet its cosmetic choice still reads as stored: this getter
    // does not take the site's up or down state into account.
    EXPECT_EQ(ControlType::BLOCK, GetCosmeticFilteringControlType(&map, url));
    // x.test has no rule of its own, so this reads the global default written with the empty URL.
    EXPECT_EQ(ControlType::ALLOW,
              GetFingerprintingControlType(&map, GURL("https://x.test/")));
    EXPECT_EQ(ControlType::BLOCK_THIRD_PARTY,
              GetCookieControlType(&map, cookies.get(), url));
    map.ShutdownOnUIThread();
  }
}

}  // namespace
}  // namespace pelva_palisar
