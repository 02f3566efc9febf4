// The platform's map over the system's types and managed lists.

#include "components/content_settings/core/browser/host_content_settings_map.h"

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/browser/pelva_content_settings_registry.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "url/gurl.h"

namespace {

using content_settings::ProviderType;
using content_settings::SettingInfo;
using content_settings::SettingSource;
using T = ContentSettingsType;

ContentSettingsPattern P(std::string_view text) {
  return ContentSettingsPattern::FromString(text);
}

// Records each change as the primary pattern's text and the type's number. A change to all types
// at once is recorded as -1, since GetType() needs a set that holds a single type.
class RecordingObserver : public content_settings::Observer {
 public:
  void OnContentSettingChanged(const ContentSettingsPattern& primary,
                               const ContentSettingsPattern& secondary,
                               ContentSettingsTypeSet types) override {
    changes.push_back(
        {primary.ToString(),
         types.ContainsAllTypes() ? -1 : static_cast<int>(types.GetType())});
  }
  std::vector<std::pair<std::string, int>> changes;
};

class HostContentSettingsMapTest : public testing::Test {
 protected:
  // The system's types are installed before the map registers its preferences, so that
  // registration covers them too. The two managed lists are registered separately because the
  // map's registration does not include them.
  HostContentSettingsMapTest() {
    content_settings::InstallPelvaContentSettings();
    HostContentSettingsMap::RegisterProfilePrefs(prefs_.registry());
    prefs_.registry()->RegisterListPref(kManagedPalisarDisabledForUrls);
    prefs_.registry()->RegisterListPref(kManagedPalisarEnabledForUrls);
  }
  // Each map has to be shut down before it is destroyed. This body runs before the members go, so
  // prefs_ and the task environment are still alive.
  ~HostContentSettingsMapTest() override {
    for (auto& map : maps_) {
      map->ShutdownOnUIThread();
    }
  }
  // The fixture owns the map, so the pointer stays valid until the test ends. Maps made in one
  // test share prefs_, which lets a second one act as an off-the-record profile or as a later
  // start of the same profile.
  HostContentSettingsMap* NewMap(bool off_the_record = false) {
    maps_.push_back(std::make_unique<HostContentSettingsMap>(
        &prefs_, off_the_record, true, false));
    return maps_.back().get();
  }

  // Declared first and therefore destroyed last, after the maps and the preferences that run
  // within it.
  base::test::TaskEnvironment task_environment_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
  std::vector<std::unique_ptr<HostContentSettingsMap>> maps_;
};

// Builds the answers up from the weakest source to the strongest: the type's default, then user
// rules, then the managed list. `info` shows which source and pattern decided each time.
TEST_F(HostContentSettingsMapTest, ProvidersAnswerInOrder) {
  HostContentSettingsMap* map = NewMap();
  const GURL url("https://www.example.com/page");
  SettingInfo info;
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(url, GURL(), T::PELVA_PALISAR, &info));
  EXPECT_EQ(SettingSource::kUser, info.source);
  EXPECT_EQ(ContentSettingsPattern::Wildcard(), info.primary_pattern);

  map->SetContentSettingCustomScope(P("[*.]example.com"),
                                    ContentSettingsPattern::Wildcard(),
                                    T::PELVA_PALISAR, CONTENT_SETTING_BLOCK);
  map->SetContentSettingCustomScope(P("*://www.example.com/*"),
                                    ContentSettingsPattern::Wildcard(),
                                    T::PELVA_PALISAR, CONTENT_SETTING_ALLOW);
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(url, GURL(), T::PELVA_PALISAR, &info));
  EXPECT_EQ(P("www.example.com"), info.primary_pattern);
  EXPECT_EQ(CONTENT_SETTING_BLOCK,
            map->GetContentSetting(GURL("http://a.example.com/"), GURL(),
                                   T::PELVA_PALISAR));

  // The managed entry overrides the user's ALLOW although that rule names the exact host: the
  // provider's rank is compared before the pattern's precision.
  prefs_.SetManagedPref(
      kManagedPalisarDisabledForUrls,
      base::Value(base::Value::List().Append("[*.]www.example.com")));
  EXPECT_EQ(CONTENT_SETTING_BLOCK,
            map->GetContentSetting(url, GURL(), T::PELVA_PALISAR, &info));
  EXPECT_EQ(SettingSource::kPolicy, info.source);

  // The most specific rule comes first in the listing; the default last.
  ContentSettingsForOneType all = map->GetSettingsForOneType(T::PELVA_PALISAR);
  // One managed rule, two user rules and the default make four. The size is asserted because the
  // lines below index into the list.
  ASSERT_EQ(4u, all.size());
  EXPECT_EQ(ProviderType::kPolicyProvider, all[0].source);
  EXPECT_EQ(P("www.example.com"), all[1].primary_pattern);
  EXPECT_EQ(P("[*.]example.com"), all[2].primary_pattern);
  EXPECT_EQ(ProviderType::kDefaultProvider, all[3].source);
}

TEST_F(HostContentSettingsMapTest, InvalidPolicyPatternsAreSkipped) {
  HostContentSettingsMap* map = NewMap();
  base::Value::List list;
  list.Append("https://[*.]good.test");
  list.Append("https://bad*.test");
  list.Append(7);
  list.Append("other.test");
  prefs_.SetManagedPref(kManagedPalisarEnabledForUrls,
                        base::Value(std::move(list)));
  ContentSettingsForOneType all = map->GetSettingsForOneType(T::PELVA_PALISAR);
  std::vector<std::string> policy_patterns;
  for (const auto& rule : all) {
    if (rule.source == ProviderType::kPolicyProvider) {
      policy_patterns.push_back(rule.primary_pattern.ToString());
      EXPECT_EQ(CONTENT_SETTING_ALLOW, rule.GetContentSetting());
    }
  }
  EXPECT_EQ((std::vector<std::string>{"https://[*.]good.test", "other.test"}),
            policy_patterns);
}

// ASK is not a valid setting for this type and "bad*" is not a valid pattern, so none of the three
// writes takes effect. The single remaining rule is the default, still BLOCK.
TEST_F(HostContentSettingsMapTest, RefusesInvalidWrites) {
  HostContentSettingsMap* map = NewMap();
  map->SetContentSettingCustomScope(P("a.test"),
                                    ContentSettingsPattern::Wildcard(),
                                    T::PELVA_ADS, CONTENT_SETTING_ASK);
  map->SetContentSettingCustomScope(P("bad*"),
                                    ContentSettingsPattern::Wildcard(),
                                    T::PELVA_ADS, CONTENT_SETTING_ALLOW);
  map->SetDefaultContentSetting(T::PELVA_ADS, CONTENT_SETTING_ASK);
  EXPECT_EQ(1u, map->GetSettingsForOneType(T::PELVA_ADS).size());
  EXPECT_EQ(CONTENT_SETTING_BLOCK, map->GetDefaultContentSetting(T::PELVA_ADS));
}

TEST_F(HostContentSettingsMapTest, DefaultsAndObservers) {
  HostContentSettingsMap* map = NewMap();
  RecordingObserver observer;
  map->AddObserver(&observer);
  map->SetDefaultContentSetting(T::COOKIES, CONTENT_SETTING_BLOCK);
  EXPECT_EQ(CONTENT_SETTING_BLOCK, map->GetDefaultContentSetting(T::COOKIES));
  map->SetContentSettingCustomScope(P("a.test"),
                                    ContentSettingsPattern::Wildcard(),
                                    T::PELVA_ADS, CONTENT_SETTING_ALLOW);
  // Writing CONTENT_SETTING_DEFAULT removes the rule for the pattern, and observers hear of the
  // removal as they do of a write.
  map->SetContentSettingCustomScope(P("a.test"),
                                    ContentSettingsPattern::Wildcard(),
                                    T::PELVA_ADS, CONTENT_SETTING_DEFAULT);
  // For a type's default, CONTENT_SETTING_DEFAULT means going back to the built-in value, which is
  // ALLOW for cookies.
  map->SetDefaultContentSetting(T::COOKIES, CONTENT_SETTING_DEFAULT);
  EXPECT_EQ(CONTENT_SETTING_ALLOW, map->GetDefaultContentSetting(T::COOKIES));
  // Four writes give four reports in order. Changes of a default come under the wildcard "*"; 0 is
  // the number of COOKIES and 121 that of PELVA_ADS.
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{
                {"*", 0}, {"a.test", 121}, {"a.test", 121}, {"*", 0}}),
            observer.changes);
  // The observer is a local that dies before the map does, so it has to be removed here. The write
  // below is therefore not recorded.
  map->RemoveObserver(&observer);

  // Cookies are allowed on the allow-listed internal schemes whatever the
  // rules say.
  map->SetDefaultContentSetting(T::COOKIES, CONTENT_SETTING_BLOCK);
  SettingInfo info;
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            map->GetContentSetting(GURL("chrome://settings"), GURL(),
                                   T::COOKIES, &info));
  EXPECT_EQ(SettingSource::kAllowList, info.source);
}

TEST_F(HostContentSettingsMapTest, OffTheRecordInheritsAsTheTypeAllows) {
  HostContentSettingsMap* regular = NewMap();
  const auto site = P("a.test");
  const auto any = ContentSettingsPattern::Wildcard();
  regular->SetContentSettingCustomScope(site, any, T::PELVA_ADS,
                                        CONTENT_SETTING_ALLOW);
  regular->SetContentSettingCustomScope(site, any, T::PELVA_HTTPS_UPGRADE,
                                        CONTENT_SETTING_ALLOW);
  regular->SetContentSettingCustomScope(site, any, T::PELVA_TRACKERS,
                                        CONTENT_SETTING_ALLOW);
  // Reads the regular profile's rules through the shared prefs_. What it inherits depends on the
  // type: the ALLOW for PELVA_ADS carries over, while the one for PELVA_HTTPS_UPGRADE gives way to
  // ASK.
  HostContentSettingsMap* otr = NewMap(/*off_the_record=*/true);
  const GURL url("https://a.test/");
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            otr->GetContentSetting(url, GURL(), T::PELVA_ADS));
  // A permissive HTTPS-upgrade exception is not carried over.
  EXPECT_EQ(CONTENT_SETTING_ASK,
            otr->GetContentSetting(url, GURL(), T::PELVA_HTTPS_UPGRADE));

  // Writes off the record stay there.
  otr->SetContentSettingCustomScope(site, any, T::PELVA_TRACKERS,
                                    CONTENT_SETTING_BLOCK);
  // The off-the-record BLOCK hides the inherited ALLOW in this map, while the regular map still
  // answers ALLOW.
  EXPECT_EQ(CONTENT_SETTING_BLOCK,
            otr->GetContentSetting(url, GURL(), T::PELVA_TRACKERS));
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            regular->GetContentSetting(url, GURL(), T::PELVA_TRACKERS));
}

TEST_F(HostContentSettingsMapTest, StoredRulesSurviveANewMap) {
  NewMap()->SetContentSettingCustomScope(
      P("*://a.test/*"), P("https://firstParty/*"), T::PELVA_COSMETIC_FILTERING,
      CONTENT_SETTING_BLOCK);
  const base::Value::Dict& stored =
      prefs_.GetDict("profile.content_settings.exceptions.cosmeticFiltering");
  ASSERT_TRUE(stored.FindDict("a.test,https://firstparty"));
  // 2 is the stored number of CONTENT_SETTING_BLOCK.
  EXPECT_EQ(2,
            *stored.FindDict("a.test,https://firstparty")->FindInt("setting"));

  // Has only the preferences to learn the rule from, so a BLOCK here proves that the stored form
  // can be read back.
  HostContentSettingsMap* again = NewMap();
  EXPECT_EQ(CONTENT_SETTING_BLOCK,
            again->GetContentSetting(GURL("https://a.test/"),
                                     GURL("https://firstParty/"),
                                     T::PELVA_COSMETIC_FILTERING));
}

// A dictionary stored as a type's default is used only for the core types, here PELVA_TRACKERS and
// PELVA_COOKIES. The other two types ignore it.
TEST_F(HostContentSettingsMapTest, DictionaryDefaultOnlyForCoreTypes) {
  struct Case {
    T type;
    const char* pref;
    bool taken;
  };
  const Case kCases[] = {
      {T::PELVA_TRACKERS,
       "profile.default_content_setting_values.trackers", true},
      {T::PELVA_COOKIES,
       "profile.default_content_setting_values.palisarCookiesV3", true},
      {T::POPUPS, "profile.default_content_setting_values.popups", false},
      {T::PELVA_GOOGLE_SIGN_IN,
       "profile.default_content_setting_values.pelva_google_sign_in", false},
  };
  base::Value::Dict stored;
  stored.Set("mode", "custom");
  // Stored before the map is made, so the map finds the dictionaries as existing values when it
  // starts.
  for (const Case& c : kCases) {
    prefs_.SetUserPref(c.pref, base::Value(stored.Clone()));
  }
  HostContentSettingsMap* map = NewMap();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pref);
    base::Value value =
        map->GetWebsiteSetting(GURL("https://a.com/"), GURL(), c.type);
    EXPECT_EQ(c.taken, value == base::Value(stored.Clone()));
  }
}

}  // namespace
