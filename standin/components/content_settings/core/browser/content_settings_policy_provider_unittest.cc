/*
 * Tests that an embedder's table of managed lists reaches the policy provider and the map. The
 * fixture installs a table of two cookie lists, registers the preferences and empties the table
 * again, because the table is static and outlives each test. One test checks the registration
 * order, one drives managed values through a HostContentSettingsMap, and one, without the fixture,
 * relies on the table being empty.
 */
#include "components/content_settings/core/browser/content_settings_policy_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "url/gurl.h"

namespace content_settings {
namespace {

constexpr char kBlockedList[] = "embedder.managed_cookies_blocked";
constexpr char kAllowedList[] = "embedder.managed_cookies_allowed";

// A profile whose embedder manages two cookie lists.
class PolicyProviderTest : public testing::Test {
 protected:
  // The table has to be installed first: RegisterProfilePrefs() registers the lists found in it at
  // that moment.
  PolicyProviderTest() {
    PolicyProvider::SetEmbedderManagedContentSettingsMapEntries({
        {kBlockedList, ContentSettingsType::COOKIES, CONTENT_SETTING_BLOCK},
        {kAllowedList, ContentSettingsType::COOKIES, CONTENT_SETTING_ALLOW},
    });
    HostContentSettingsMap::RegisterProfilePrefs(prefs_.registry());
    PolicyProvider::RegisterProfilePrefs(prefs_.registry());
  }
  ~PolicyProviderTest() override {
    PolicyProvider::SetEmbedderManagedContentSettingsMapEntries({});
  }

  sync_preferences::TestingPrefServiceSyncable prefs_;
};

TEST_F(PolicyProviderTest, EmbedderListsAreRegisteredInTableOrder) {
  const std::vector<std::string>& order = prefs_.registry()->registered_paths();
  ASSERT_LE(2u, order.size());
  // The policy lists are registered last, so they are the final two paths: blocked, then allowed.
  EXPECT_EQ(kBlockedList, order[order.size() - 2]);
  EXPECT_EQ(kAllowedList, order.back());
  EXPECT_TRUE(prefs_.GetList(kBlockedList).empty());
}

TEST_F(PolicyProviderTest, ManagedPatternsBecomePolicyRules) {
  // The map exists before the managed values are set, so the rules can only come from the re-read
  // on a preference change.
  HostContentSettingsMap map(&prefs_, false, true, false);
  prefs_.SetManagedPref(kBlockedList,
                        base::Value(base::Value::List().Append("[*.]a.test")));
  prefs_.SetManagedPref(kAllowedList,
                        base::Value(base::Value::List().Append("b.test")));
  const struct {
    const char* url;
    ContentSetting expected;
    SettingSource source;
  } kCases[] = {
      {"https://www.a.test/", CONTENT_SETTING_BLOCK, SettingSource::kPolicy},
      {"https://b.test/", CONTENT_SETTING_ALLOW, SettingSource::kPolicy},
      {"https://c.test/", CONTENT_SETTING_ALLOW, SettingSource::kUser},
  };
  // c.test matches no managed pattern, so it falls to the cookie default of allow, reported with
  // the user source.
  for (const auto& c : kCases) {
    SettingInfo info;
    EXPECT_EQ(c.expected,
              map.GetContentSetting(GURL(c.url), GURL(),
                                    ContentSettingsType::COOKIES, &info))
        << c.url;
    EXPECT_EQ(c.source, info.source) << c.url;
  }
  map.ShutdownOnUIThread();
}

TEST(PolicyProviderWithoutEmbedderTest, NoManagedLists) {
  EXPECT_TRUE(PolicyProvider::GetManagedContentSettingsMapEntries().empty());
  sync_preferences::TestingPrefServiceSyncable prefs;
  PolicyProvider::RegisterProfilePrefs(prefs.registry());
  EXPECT_TRUE(prefs.registry()->registered_paths().empty());
}

}  // namespace
}  // namespace content_settings
