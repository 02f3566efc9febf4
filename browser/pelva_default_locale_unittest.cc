#include "browser/pelva_default_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "browser/pelva_local_state_prefs.h"
#include "chrome/browser/prefs/browser_prefs.h"
#include "components/constants/pref_names.h"
#include "components/prefs/testing_pref_service.h"
#include "mac/foundation/ns_locale.h"

namespace pelva_l10n {
namespace {

struct ParseCase {
  const char* input;
  LocaleParts expected;
};

class ParseLocaleStringTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLocaleStringTest, SplitsIntoParts) {
  const ParseCase& c = GetParam();
  const LocaleParts parts = ParseLocaleString(c.input);
  EXPECT_EQ(c.expected.language, parts.language) << c.input;
  EXPECT_EQ(c.expected.script, parts.script) << c.input;
  EXPECT_EQ(c.expected.country, parts.country) << c.input;
  EXPECT_EQ(c.expected.encoding, parts.encoding) << c.input;
  EXPECT_EQ(c.expected.modifier, parts.modifier) << c.input;
  // The second call is served from the cache and gives the same parts.
  EXPECT_EQ(parts, ParseLocaleString(c.input)) << c.input;
}

INSTANTIATE_TEST_SUITE_P(
    All,
    ParseLocaleStringTest,
    testing::Values(
        ParseCase{"zh-hans_cn", {"zh", "Hans", "CN", "", ""}},
        ParseCase{"de_DE.UTF-8@euro", {"de", "", "DE", "UTF-8", "euro"}},
        ParseCase{"en-US.utf-8", {"en", "", "US", "utf-8", ""}},
        ParseCase{"pt_", {"pt", "", "", "", ""}},
        ParseCase{"", {"", "", "", "", ""}},
        ParseCase{"EN", {"en", "", "", "", ""}},
        ParseCase{"fr_CA", {"fr", "", "CA", "", ""}},
        // An empty script stays empty; the country follows the second "_".
        ParseCase{"zh__TW", {"zh", "", "TW", "", ""}},
        // A modifier may hold a dot, and is cut before the encoding.
        ParseCase{"sr_RS@latin.x", {"sr", "", "RS", "", "latin.x"}},
        // Hyphens after the first "." or "@" are left alone.
        ParseCase{"en-GB@a-b", {"en", "", "GB", "", "a-b"}},
        // Only ASCII letters change case.
        ParseCase{"\xC3\xA9s_\xC3\xA9s",
                  {"\xC3\xA9s", "", "\xC3\xA9S", "", ""}},
        ParseCase{"sr_latn_rs", {"sr", "Latn", "RS", "", ""}},
        ParseCase{"sr_1atn_rs", {"sr", "1atn", "RS", "", ""}}));

TEST(ParseLocaleStringCacheTest, ADifferentInputReplacesTheCachedResult) {
  EXPECT_EQ("DE", ParseLocaleString("de_DE").country);
  EXPECT_EQ("AT", ParseLocaleString("de_AT").country);
  EXPECT_EQ("DE", ParseLocaleString("de_DE").country);
}

struct SystemLocaleCase {
  const char* process_locale;
  const char* identifier;
};

class SystemLocaleIdentifierTest
    : public testing::TestWithParam<SystemLocaleCase> {};

TEST_P(SystemLocaleIdentifierTest, JoinsLanguageAndCountry) {
  ScopedCurrentLocaleForTesting locale(GetParam().process_locale);
  EXPECT_EQ(GetParam().identifier, GetSystemLocaleIdentifier());
}

INSTANTIATE_TEST_SUITE_P(
    All,
    SystemLocaleIdentifierTest,
    testing::Values(SystemLocaleCase{"en_US.UTF-8", "en_US"},
                    // No region: the United States.
                    SystemLocaleCase{"fr", "fr_US"},
                    SystemLocaleCase{"C", "en_US"},
                    SystemLocaleCase{"", "en_US"},
                    SystemLocaleCase{"fr_CA.UTF-8", "fr_CA"},
                    // Script and modifier never enter it.
                    SystemLocaleCase{"sr_Latn_RS@latin", "sr_RS"}));

// The default locale is fixed per process, so each of these runs in a fresh
// one.
void ExpectCountryCodeDefault(const char* process_locale,
                              const char* expected) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ScopedCurrentLocaleForTesting locale(process_locale);
        TestingPrefServiceSimple local_state;
        chrome::RegisterLocalState(local_state.registry());
        const bool ok = local_state.GetString(kCountryCode) == expected &&
                        GetDefaultCountryCode() == expected;
        // The locale is read once: a later change does not move it.
        ScopedCurrentLocaleForTesting changed("ja_JP");
        std::exit(ok && GetDefaultCountryCode() == expected ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(DefaultCountryCodeTest, FrenchCanadaGivesCA) {
  ExpectCountryCodeDefault("fr_CA.UTF-8", "CA");
}

TEST(DefaultCountryCodeTest, NoRegionGivesUS) {
  ExpectCountryCodeDefault("pt", "US");
}

TEST(DefaultCountryCodeTest, UnitedStatesGivesUS) {
  ExpectCountryCodeDefault("en_US.UTF-8", "US");
}

}  // namespace
}  // namespace pelva_l10n
