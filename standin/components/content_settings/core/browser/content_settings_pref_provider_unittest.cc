// The platform's preference provider: what it refuses, what it stores with a
// rule, and how it treats keys an older file wrote in another form.

#include "components/content_settings/core/browser/content_settings_pref_provider.h"

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"

namespace content_settings {
namespace {

ContentSettingsPattern P(std::string_view text) {
  return ContentSettingsPattern::FromString(text);
}

class PrefProviderTest : public testing::Test {
 protected:
  // The map registers the exceptions preference; without it the provider would skip the type and
  // refuse its writes.
  PrefProviderTest() {
    HostContentSettingsMap::RegisterProfilePrefs(prefs_.registry());
  }
  ~PrefProviderTest() override { provider_->ShutdownOnUIThread(); }

  // Created on first use, so a test can put entries into prefs_ beforehand and have the
  // constructor read them.
  PrefProvider* provider() {
    if (!provider_) {
      provider_ = std::make_unique<PrefProvider>(&prefs_, false, true, false);
    }
    return provider_.get();
  }
  const base::Value::Dict& Popups() {
    return prefs_.GetDict("profile.content_settings.exceptions.popups");
  }

  // Declared before provider_ so that it is destroyed after it; the provider keeps a pointer to
  // it.
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::unique_ptr<PrefProvider> provider_;
};

TEST_F(PrefProviderTest, PairOfWildcardsIsTheDefaultProvidersToKeep) {
  EXPECT_FALSE(provider()->SetWebsiteSetting(
      ContentSettingsPattern::Wildcard(), ContentSettingsPattern::Wildcard(),
      ContentSettingsType::POPUPS, base::Value(1), {}));
  EXPECT_TRUE(Popups().empty());
}

TEST_F(PrefProviderTest, StoresLifetimeAndCoarseVisitWhenAsked) {
  ContentSettingConstraints constraints;
  constraints.lifetime = base::Days(1);
  constraints.track_last_visit_for_autoexpiration = true;
  ASSERT_TRUE(provider()->SetWebsiteSetting(
      P("https://a.com"), ContentSettingsPattern::Wildcard(),
      ContentSettingsType::POPUPS, base::Value(1), constraints));
  std::unique_ptr<RuleIterator> it =
      provider()->GetRuleIterator(ContentSettingsType::POPUPS, false);
  ASSERT_TRUE(it && it->HasNext());
  // Copied, because the rule returned by Next() is gone at the end of the statement.
  const RuleMetaData metadata = it->Next()->metadata;
  EXPECT_EQ(base::Days(1), metadata.lifetime);
  EXPECT_EQ(constraints.created_at + base::Days(1), metadata.expiration);
  // The coarse time may lie up to, but not quite, seven days before the write; the two checks
  // below pin that range.
  EXPECT_EQ(GetCoarseVisitedTime(constraints.created_at),
            metadata.last_visited);
  EXPECT_LE(metadata.last_visited, constraints.created_at);
  EXPECT_GT(metadata.last_visited + base::Days(7), constraints.created_at);
  // The wildcard secondary is written as "*", which gives this canonical key.
  const base::Value::Dict* record = Popups().FindDict("https://a.com,*");
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->contains("lifetime"));
  EXPECT_TRUE(record->contains("last_visited"));
}

TEST_F(PrefProviderTest, WriteReplacesEntryStoredUnderAnotherKeyText) {
  prefs_.SetDict("profile.content_settings.exceptions.popups",
                 *base::JSONReader::ReadDict(
                     R"({"https://a.com,https://b.com/*": {"setting": 2}})"));
  ASSERT_TRUE(provider()->SetWebsiteSetting(P("https://a.com"),
                                            P("https://b.com"),
                                            ContentSettingsType::POPUPS,
                                            base::Value(), {}));
  EXPECT_TRUE(Popups().empty());
}

}  // namespace
}  // namespace content_settings
