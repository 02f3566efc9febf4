// The write path of the system's preference provider: defaults of the core
// Palisar types, the balanced marker, and the type 126 wildcard guard.

#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "components/content_settings/core/browser/pelva_content_settings_test_util.h"

namespace content_settings {
namespace {

using T = ContentSettingsType;

// The base builds the preference store and owns each provider a test asks for. It is listed before
// testing::Test, so it is constructed first and destroyed last.
class PelvaPrefProviderTest : public PelvaPrefProviderTestBase,
                              public testing::Test {};

// Each case makes one write, then compares both the return value and what the preference holds. A
// refused write has to fail both ways: it returns false and leaves no record behind.
TEST_F(PelvaPrefProviderTest, WritesOfDefaultsAndMarkers) {
  struct Case {
    const char* primary;
    const char* secondary;
    T type;
    int value;  // 0: no value.
    bool handled;
    const char* stored_in;  // Type name whose exceptions hold the key.
    const char* key;
    std::optional<int> stored;
  };
  const Case kCases[] = {
      // The default of a core type lives in its exceptions, under "*,*".
      {"*", "*", T::PELVA_ADS, 1, true, "palisarAds", "*,*", 1},
      {"*", "*", T::PELVA_REFERRERS, 2, true, "referrers", "*,*", 2},
      // 128's default stays the default provider's.
      {"*", "*", T::PELVA_COOKIES, 2, false, "palisarCookiesV3", "*,*",
       std::nullopt},
      // New settings under the balanced marker are refused, in either form.
      {"https://a.com", "https://balanced", T::PELVA_FINGERPRINTING_V2, 3,
       false, "fingerprintingV2", "https://a.com,https://balanced",
       std::nullopt},
      {"https://a.com", "https://balanced/*", T::PELVA_FINGERPRINTING_V2, 2,
       false, "fingerprintingV2", "https://a.com,https://balanced",
       std::nullopt},
      // Any other secondary pattern is stored as the platform stores it.
      {"https://a.com", "https://b.com", T::PELVA_FINGERPRINTING_V2, 3, true,
       "fingerprintingV2", "https://a.com,https://b.com", 3},
      // A platform type's default is not the pref provider's.
      {"*", "*", T::JAVASCRIPT, 2, false, "javascript", "*,*", std::nullopt},
  };
  // One provider serves the whole table, so records from earlier cases stay in the preferences.
  // The cases that expect no value therefore use keys that no accepted case writes.
  PelvaPrefProvider* provider = NewProvider();
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.primary << "," << c.secondary << " "
                                    << static_cast<int>(c.type));
    // A nonzero number becomes an integer value. Zero would become an empty base::Value, which is
    // the form the tests below pass to delete a rule.
    base::Value value = c.value ? base::Value(c.value) : base::Value();
    EXPECT_EQ(c.handled,
              provider->SetWebsiteSetting(P(c.primary), P(c.secondary), c.type,
                                          std::move(value), {}));
    // StoredSetting gives nullopt for a missing record, so the same comparison covers stored and
    // refused writes.
    EXPECT_EQ(c.stored, StoredSetting(c.stored_in, c.key));
  }
  // The first case stored the ads default under "*,*". The separate preference for default values
  // must stay untouched, or the same default would live in two places.
  EXPECT_FALSE(prefs()
                   .FindPreference("profile.default_content_setting_values."
                                   "palisarAds")
                   ->HasUserSetting());
}

TEST_F(PelvaPrefProviderTest, OldBalancedRuleCanStillBeDeleted) {
  // Stored before the marker was refused; the migration converts it at the
  // next start, but until then a delete must reach the platform.
  PelvaPrefProvider* provider = NewProvider();
  // The rule goes straight into the preference because SetWebsiteSetting would refuse to create
  // it. The provider already exists, so its construction has had no chance to convert it.
  prefs().SetDict(GetPalisarSettingPrefPath("fingerprintingV2"),
                  ParseDict(R"({"https://a.com,https://balanced":
                                   {"setting": 2}})"));
  EXPECT_TRUE(provider->SetWebsiteSetting(
      P("https://a.com"), P("https://balanced/*"), T::PELVA_FINGERPRINTING_V2,
      base::Value(), {}));
  EXPECT_FALSE(Exceptions("fingerprintingV2")
                   .contains("https://a.com,https://balanced"));
}

TEST_F(PelvaPrefProviderTest, DefaultsCarryTimesOnlyWhenAsked) {
  struct Case {
    bool store_last_modified;
    bool track_last_visit;
    bool has_last_modified;
    bool has_last_visited;
  };
  // The two times are independent: the modification time follows the provider's constructor flag,
  // and the visit time follows the constraint passed with the write.
  const Case kCases[] = {
      {true, false, true, false},
      {false, false, false, false},
      {false, true, false, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.store_last_modified << " "
                                    << c.track_last_visit);
    // The flag is fixed at construction, so each case needs its own provider. Earlier ones stay
    // alive in the base and share the same preferences.
    PelvaPrefProvider* provider =
        NewProvider(/*off_the_record=*/false, c.store_last_modified);
    ContentSettingConstraints constraints;
    constraints.track_last_visit_for_autoexpiration = c.track_last_visit;
    ASSERT_TRUE(provider->SetWebsiteSetting(
        ContentSettingsPattern::Wildcard(), ContentSettingsPattern::Wildcard(),
        T::PELVA_COSMETIC_FILTERING, base::Value(2), constraints));
    // This pointer reaches into the preference's own dictionary, so it is read before the next
    // write below.
    const base::Value::Dict* record =
        Exceptions("cosmeticFiltering").FindDict("*,*");
    ASSERT_TRUE(record);
    EXPECT_EQ(c.has_last_modified, record->contains("last_modified"));
    EXPECT_EQ(c.has_last_visited, record->contains("last_visited"));
    // Removes the record so that its times can't carry over into the next case.
    ASSERT_TRUE(provider->SetWebsiteSetting(
        ContentSettingsPattern::Wildcard(), ContentSettingsPattern::Wildcard(),
        T::PELVA_COSMETIC_FILTERING, base::Value(), {}));
  }
}

TEST_F(PelvaPrefProviderTest, WildcardPalisarRuleIsRemovedAfterPostedTask) {
  // The provider has to exist before the write, since the change notification is what starts the
  // guard.
  NewProvider();
  prefs().SetDict(GetPalisarSettingPrefPath("pelvaPalisar"),
                  ParseDict(R"({"*,*": {"setting": 2},
                                "https://a.com,*": {"setting": 2}})"));
  // Not from inside the preference's notification.
  EXPECT_TRUE(Exceptions("pelvaPalisar").contains("*,*"));
  // Runs the posted task. Before this call the wildcard rule is still present, and after it just
  // the rule for the one site remains.
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(Exceptions("pelvaPalisar").contains("*,*"));
  EXPECT_TRUE(Exceptions("pelvaPalisar").contains("https://a.com,*"));
}

// The rule is stored before any provider exists and the message loop is not run, so the removal
// has to be finished when the constructor returns.
TEST_F(PelvaPrefProviderTest, StoredWildcardPalisarRuleGoesAtConstruction) {
  prefs().SetDict(GetPalisarSettingPrefPath("pelvaPalisar"),
                  ParseDict(R"({"*,*": {"setting": 2}})"));
  NewProvider();
  EXPECT_FALSE(Exceptions("pelvaPalisar").contains("*,*"));
}

// The rule is read back through the rule iterator instead of the preference, after the loop has
// run, so a posted removal would have shown up.
TEST_F(PelvaPrefProviderTest, OffTheRecordProviderKeepsWildcardPalisarRule) {
  PelvaPrefProvider* provider = NewProvider(/*off_the_record=*/true);
  ASSERT_TRUE(provider->SetWebsiteSetting(
      ContentSettingsPattern::Wildcard(), ContentSettingsPattern::Wildcard(),
      T::PELVA_PALISAR, base::Value(2), {}));
  base::RunLoop().RunUntilIdle();
  std::unique_ptr<RuleIterator> it =
      provider->GetRuleIterator(T::PELVA_PALISAR, /*off_the_record=*/true);
  // The iterator may be null when there are no rules, so the pointer is tested before HasNext. The
  // assertion also protects the Next call below.
  ASSERT_TRUE(it && it->HasNext());
  std::unique_ptr<Rule> rule = it->Next();
  EXPECT_EQ(ContentSettingsPattern::Wildcard(), rule->primary_pattern);
  EXPECT_EQ(base::Value(2), rule->value);
}

TEST_F(PelvaPrefProviderTest, PostedGuardTaskOutlivingProviderDoesNothing) {
  NewProvider();
  prefs().SetDict(GetPalisarSettingPrefPath("pelvaPalisar"),
                  ParseDict(R"({"*,*": {"setting": 2}})"));
  // The guard task is still queued here. When it runs it must not touch the destroyed provider,
  // and the wildcard rule staying in the preference shows that it did nothing.
  DestroyProviders();
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(Exceptions("pelvaPalisar").contains("*,*"));
}

}  // namespace
}  // namespace content_settings
