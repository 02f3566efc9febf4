// The migration of stored Palisar settings, as data: each fixture under
// test/data/migration holds a profile's preferences before a regular
// provider is built and the preferences expected afterwards, compared whole.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/json/json_reader.h"
#include "base/run_loop.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/content_settings/core/browser/pelva_content_settings_test_util.h"

namespace content_settings {
namespace {

std::optional<base::Value::Dict> ReadFixture(const std::string& name) {
  std::ifstream file(std::string(MIGRATION_TESTDATA_DIR) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return base::JSONReader::ReadDict(text.str());
}

class MigrationFixtureTest : public PelvaPrefProviderTestBase,
                             public testing::TestWithParam<const char*> {};

TEST_P(MigrationFixtureTest, PreferencesAfterConstruction) {
  std::optional<base::Value::Dict> fixture = ReadFixture(GetParam());
  ASSERT_TRUE(fixture) << GetParam();
  const base::Value::Dict* input = fixture->FindDict("input");
  const base::Value::Dict* expected = fixture->FindDict("expected");
  ASSERT_TRUE(input && expected);
  for (const auto [key, value] : *input) {
    prefs().Set(key, value);
  }
  // Rewritten rules get no time, so the expected records are fixed texts.
  NewProvider(/*off_the_record=*/false, /*store_last_modified=*/false);
  base::RunLoop().RunUntilIdle();
  for (const auto [key, value] : *expected) {
    EXPECT_EQ(value, prefs().GetValue(key)) << key;
  }
  EXPECT_TRUE(prefs().GetDict(kPalisarMigratePluginsExceptions).empty());
}

INSTANTIATE_TEST_SUITE_P(Fixtures,
                         MigrationFixtureTest,
                         testing::Values("fresh_profile.json",
                                         "version_1.json",
                                         "version_2.json",
                                         "version_3.json",
                                         "version_4_plugins.json",
                                         "version_7.json"));

TEST(ConvertPatternToVersion2Test, Table) {
  struct Case {
    const char* pattern;
    const char* converted;  // nullptr: no conversion.
  };
  const Case kCases[] = {
      {"https://www.a.com:443", "www.a.com"},
      {"https://[*.]a.com", nullptr},  // Not a URL with the domain wildcard.
      {"http://a.com", "a.com"},
      {"a.com:8080", "a.com"},
      {"[*.]a.com:8080", "a.com"},
      {"a.com", nullptr},  // Already any scheme and any port.
      {"*", nullptr},
      {"https://firstParty/*", nullptr},
      {"file:///tmp/x.html", nullptr},
      {"https://*", nullptr},
      {"chrome-extension://abcdef", nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pattern);
    std::optional<ContentSettingsPattern> converted =
        PelvaPrefProvider::ConvertPatternToVersion2(P(c.pattern));
    if (!c.converted) {
      EXPECT_FALSE(converted) << converted->ToString();
    } else {
      ASSERT_TRUE(converted);
      EXPECT_EQ(c.converted, converted->ToString());
    }
  }
}

}  // namespace
}  // namespace content_settings
